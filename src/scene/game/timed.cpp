/*
 * Shows one picture, with an optional sound, and moves on by itself after a given time. The
 * picture, sound, duration and continuation come in as scene parameters, which onCreate checks
 * before it uses them.
 */
#include "game/flow.h"
#include "game/ui/scene.h"

namespace nightfolio {
namespace {

/// One dramatic frame, held for a moment.
class TimedPicture final : public Scene {
    using Scene::Scene;

    SceneLayers layers() const override { return {.scanLines = false, .hudLayer = false}; }

    void onCreate() override {
        const auto* frame = params<TimedParams>();
        require(frame && !frame->backgroundFile.empty() && frame->nextScene,
                "A timed picture needs a picture and a continuation");
        game.hud.hide();
        addBackground(frame->backgroundFile);
        if (!frame->soundFile.empty()) loadSound("frame", frame->soundFile);
        // The wait is scheduled at creation, not in onEnter.
        timeline.after(frame->duration, frame->nextScene);
    }

    void onEnter() override { playSound("frame"); }
};

const RegisterScene<TimedPicture> registered{"scene.game.timed"};

}
}
