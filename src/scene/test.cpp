/*
 * Shows the background named in the scene's parameters, measures taps on it, and opens a dialog on
 * entry if one is named.
 */
#include <sstream>

#include "game/dialog/dialog_overlay.h"
#include "game/flow.h"
#include "game/ui/scene.h"

namespace nightfolio {
namespace {

/// For measuring touch regions: shows a picture, and prints each tap and its distance from the one before.
class TouchMeasure final : public Scene {
    using Scene::Scene;

    SceneLayers layers() const override { return {.scanLines = false}; }

    void onCreate() override {
        const auto* test = params<TestSceneParams>();
        // Without a background nothing can be tapped, but onEnter checks the parameters for itself
        // and may still open a dialog.
        if (!test || test->background.empty()) return;
        addBackground(test->background)->onTouch([this](const TouchEvent& event) {
            if (event.isUp()) measure(event.position);
            return true;
        });
    }

    void onEnter() override {
        const auto* test = params<TestSceneParams>();
        if (test && !test->dialogName.empty())
            game.dialog.show({.scene = this, .name = test->dialogName, .autoReturn = false});
    }

    void measure(Point tap) {
        std::ostringstream report;
        report << "touch - x: " << tap.x << " y: " << tap.y;
        // The differences are signed: a tap at 100, 50 and then one at 160, 40 prints w: 60 h:
        // -10. The first tap has nothing to compare with.
        if (_lastTap) report << "\n       w: " << tap.x - _lastTap->x << " h: " << tap.y - _lastTap->y;
        platform::console::print(report.str());
        _lastTap = tap;
    }

    std::optional<Point> _lastTap;
};

const RegisterScene<TouchMeasure> registered{"scene.test"};

}
}
