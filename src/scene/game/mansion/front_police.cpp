/*
 * A cutscene without the HUD that runs on its own: the siren starts, the car drives in and stands
 * for a moment, then an event is set and the living room opens.
 */
#include "game/location/location_scene.h"
#include "game/particles/particles.h"

namespace nightfolio {
namespace {

const std::string folder = "assets/images/game/mansion/front/";
constexpr Box carAtRest{107, 232, 414, 103};

/// The police pull up at the front, and the siren carries the story back inside.
class MansionFrontPolice final : public LocationScene {
    using LocationScene::LocationScene;

    void onCreate() override {
        addBackground(folder + "background.jpg");
        // Only x differs from the resting place, so the tween has a single value to move.
        _car = addPicture(folder + "police_car.png", {570, carAtRest.y, carAtRest.width, carAtRest.height});
    }

    bool showsHud() const override { return false; }

    void onWillEnter() override { game.particles.play("mansion_mist", *sceneLayer, {290, 320}); }

    void onEnter() override {
        constexpr double driveTime = 2000;
        constexpr double standTime = 1000;
        game.stage.play(game.stage.loadSound("assets/sounds/game/police2.mp3"));
        // The car covers 463, from x 570 to 107, in 2000 and slows towards the end. With the pause
        // of 1000 the scene lasts about 3000.
        timeline.tween(_car, {.x = carAtRest.x, .time = driveTime, .easing = Easing::outQuad, .onComplete = [this] {
                                  timeline.after(standTime, [this] {
                                      // Set before the change of scene, so the living room can
                                      // already see it when it opens.
                                      game.events.trigger("mansion.end.police_siren_end");
                                      game.flow.gotoGameScene("game.mansion.living_room");
                                  });
                              }});
    }

    Ref<Picture> _car;
};

const RegisterScene<MansionFrontPolice> registered{"scene.game.mansion.front_police"};

}
}
