/*
 * Keeps the lobby trembling until the player taps the way out. shake() runs one ShakeEffect, whose
 * end starts a 200 ms pause, whose end calls shake() again. onExit breaks this loop.
 */
#include <optional>

#include "game/location/location_scene.h"
#include "game/particles/particles.h"
#include "game/ui/effects.h"

namespace nightfolio {
namespace {

constexpr int tremor = 3;
constexpr double tremorPause = 200;

/// The ground-floor lobby, shaking, with the way out at its end.
class ConferenceExit final : public LocationScene {
    using LocationScene::LocationScene;

    void onCreate() override {
        addBackground("assets/images/game/conference/exit/background.jpg");
        addRegion({228, 104, 114, 156}, go("game.conference.arrest", 1200));
    }

    bool showsHud() const override { return false; }

    void onWillEnter() override {
        game.particles.play("expo_clouds", *sceneLayer, {290, 360});
        shake();
    }

    void onExit() override {
        // Either half of the loop may be active on leaving, so both are stopped; the effect points
        // at this scene's root group and must not outlive it.
        _pause.cancel();
        _shake.reset();
    }

    void shake() {
        _shake.reset();
        _pause.cancel();
        _shake.emplace(game.random, ShakeOptions{.group = &rootGroup(), .amount = tremor, .onComplete = [this] {
                                                     // The timer also lets this callback return before
                                                     // shake() destroys the effect that it was given to.
                                                     _pause = timeline.after(tremorPause, [this] { shake(); });
                                                 }});
        _shake->start();
    }

    std::optional<ShakeEffect> _shake;
    Timer _pause;
};

const RegisterScene<ConferenceExit> registered{"scene.game.conference.exit"};

}
}
