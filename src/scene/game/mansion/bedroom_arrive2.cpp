#include "game/location/location_scene.h"

namespace nightfolio {
namespace {

const std::string folder = "assets/images/game/mansion/bedroom/";
const std::string scarySound = "assets/sounds/game/scary.mp3";

/// Dov, on the floor. Only its end counts the arrival as seen, so a restart plays both again.
class MansionBedroomArrive2 final : public LocationScene {
    using LocationScene::LocationScene;

    void onCreate() override {
        addBackground(folder + "dead_ray.jpg");
        loadSound("suspense", scarySound);
    }

    bool showsHud() const override { return false; }

    void onEnter() override {
        playSound("suspense");
        timeline.after(2000, [this] {
            game.events.trigger("mansion.bedroom_arrived");
            game.flow.gotoGameScene("game.mansion.bedroom", Effect::fade, 400);
        });
    }
};

const RegisterScene<MansionBedroomArrive2> registered{"scene.game.mansion.bedroom_arrive2"};

}
}
