/*
 * Plays a short cutscene that takes no input: the particles start before entry, the boom is heard
 * twice, and the scene then leaves for the shaking lobby by itself.
 */
#include "game/location/location_scene.h"
#include "game/particles/particles.h"

namespace nightfolio {
namespace {

// Both run from onEnter, so 2.8 seconds are left after the second boom.
constexpr double echoDelay = 400, leaveDelay = 3200;

/// From the street: the conference centre's second blast.
class ConferenceExplosion final : public LocationScene {
    using LocationScene::LocationScene;

    void onCreate() override { addBackground("assets/images/game/conference/front/background.jpg"); }

    void onWillEnter() override {
        loadSound("explosion", "assets/sounds/game/distant_boom.mp3");
        game.particles.play("expo_explosion", *sceneLayer, {505, 220});
    }

    void onEnter() override {
        playSound("explosion");
        timeline.after(echoDelay, [this] { playSound("explosion"); });
        timeline.after(leaveDelay, go("game.conference.exit", 1000));
    }
};

const RegisterScene<ConferenceExplosion> registered{"scene.game.conference.explosion"};

}
}
