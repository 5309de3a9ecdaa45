/*
 * Shows the room without the HUD, starts the suspense sound and moves on by itself to the second
 * half of the arrival.
 */
#include "game/location/location_scene.h"

namespace nightfolio {
namespace {

const std::string folder = "assets/images/game/mansion/bedroom/";
const std::string scarySound = "assets/sounds/game/scary.mp3";

/// The first look into the bedroom, before the eye finds the floor.
class MansionBedroomArrive1 final : public LocationScene {
    using LocationScene::LocationScene;

    void onCreate() override {
        addBackground(folder + "background.jpg");
        loadSound("suspense", scarySound);
    }

    bool showsHud() const override { return false; }

    void onEnter() override {
        playSound("suspense");
        // No event is triggered here, because the arrival is only recorded at the end of the next
        // scene.
        timeline.after(1500, [this] { game.flow.gotoScene("game.mansion.bedroom_arrive2", Effect::fade, 400); });
    }
};

const RegisterScene<MansionBedroomArrive1> registered{"scene.game.mansion.bedroom_arrive1"};

}
}
