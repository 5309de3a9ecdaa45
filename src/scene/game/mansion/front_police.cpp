#include "game/location/location_scene.h"
#include "game/particles/particles.h"

namespace nightfolio {
namespace {

/// The police car comes up the drive, out of the mist.
class FrontPolice final : public LocationScene {
    using LocationScene::LocationScene;

    bool showsHud() const override { return false; }

    void onCreate() override {
        addBackground("assets/images/game/mansion/front/background.jpg");
        _car = addPicture("assets/images/game/mansion/front/police_car.png", {570, 205, 414, 103});
    }

    void onWillEnter() override { game.particles.play("mansion_mist", *sceneLayer, {290, 320}); }

    void onEnter() override {
        game.stage.play("assets/sounds/game/police2.mp3");
        timeline.tween(_car, {.x = 107, .time = 2000, .easing = Easing::outQuad, .onComplete = [this] {
                                  timeline.after(1000, [this] {
                                      game.events.trigger("mansion.end.police_siren_end");
                                      game.flow.gotoGameScene("game.mansion.living_room");
                                  });
                              }});
    }

    Ref<Picture> _car;
};

const RegisterScene<FrontPolice> registered{"scene.game.mansion.front_police"};

}
}
