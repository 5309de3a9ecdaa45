/*
 * Plays a short arrival with nothing to press: rain and storm, then a remark after a delay of
 * 1000, whose callback leads on to the entrance.
 */
#include "game/location/location_scene.h"
#include "game/location/weather.h"

namespace nightfolio {
namespace {

/// The tower from the street: one remark, and the detective walks up to it.
class OfficeFront final : public LocationScene {
    using LocationScene::LocationScene;

    void onCreate() override {
        addBackground("assets/images/game/office/front/background_night.jpg");
        addRain(*this);
    }

    void onEnter() override {
        startStorm(*this, {.minSeconds = 2, .maxSeconds = 4});
        const Action approach = [this] {
            // The callback comes later, from the caption, so it first makes sure that this scene
            // is still the one shown.
            if (isOnStage()) game.flow.gotoGameScene("game.office.entrance", Effect::zoomFade, 1000);
        };
        timeline.after(
            1000,
            say({.text = "This guy must be doing pretty well. Nice building.", .time = 5000, .callback = approach}));
    }

    bool showsHud() const override { return false; }
};

const RegisterScene<OfficeFront> registered{"scene.game.office.front"};

}
}
