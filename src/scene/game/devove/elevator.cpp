/*
 * Wires the landing's call button, lights and ride into the shared elevator helper, and adds a
 * remark for the first visit.
 */
#include "game/location/elevator.h"

namespace nightfolio {
namespace {

/// The elevator's landing.
class DevoveElevator final : public LocationScene {
    using LocationScene::LocationScene;

    void onCreate() override {
        constexpr double rideTime = 2000;
        addBackground("assets/images/game/devove/elevator/background.jpg");
        addTimedCaptions({{{208, 104, 134, 212}, tr("Game.ItsClosed")}});
        // The helper gets the places and pictures of this landing, and a ride that leads to the
        // hallway with a time of 2000.
        addElevator(*this, {
                               .callButton = {382, 158, 44, 64},
                               .buttonLight = {"assets/images/game/devove/elevator/button_on.jpg", {394, 187, 20, 20}},
                               .arrowLight = {"assets/images/game/devove/elevator/L.jpg", {197, 46, 124, 52}},
                               .ride = go("game.devove.hallway", rideTime),
                           });
        addBackButton("game.devove.lobby");
    }

    void onEnter() override {
        // The trigger's result is true only the first time, so the caption does not come back on
        // later visits.
        if (game.events.trigger("devove.elevator_zorev"))
            game.hud.showCaption("Zorev told me he lived on the 7th floor.");
    }
};

const RegisterScene<DevoveElevator> registered{"scene.game.devove.elevator"};

}
}
