/*
 * Sets up an elevator that is called with a button and rides up to the reception. Both doors
 * merely answer that they are closed, and the waiting and the lights are left to addElevator().
 */
#include "game/location/elevator.h"

namespace nightfolio {
namespace {

/// The pair of elevators, slower than any others in town.
class RivalsElevator final : public LocationScene {
    using LocationScene::LocationScene;

    void onCreate() override {
        constexpr double rideTime = 250;
        const std::string folder = "assets/images/game/rivals/elevator/";
        addBackground(folder + "background.jpg");
        addCaptions({{{110, 112, 110, 192}, tr("Game.ItsClosed")}, {{350, 112, 110, 192}, tr("Game.ItsClosed")}});
        addElevator(*this, {
                               .callButton = {261, 196, 48, 52},
                               .buttonLight = {folder + "elevator_button.png", {265, 202, 40, 40}},
                               .arrowLight = {folder + "elevator_light_up.png", {135, 68, 44, 40}},
                               .ride = go("game.rivals.reception", rideTime),
                               .shortestWait = 1500,
                               .longestWait = 3500,
                               .doorDelay = 2000,
                           });
        addBackButton("game.rivals.lobby");
    }
};

const RegisterScene<RivalsElevator> registered{"scene.game.rivals.elevator"};

}
}
