/*
 * Joins the lobby's three ways out: regions that walk to the counter and to the elevator, and a
 * back button to the revolving door.
 */
#include "game/location/location_scene.h"

namespace nightfolio {
namespace {

/// The lobby, with nobody at the counter.
class DevoveLobby final : public LocationScene {
    using LocationScene::LocationScene;

    void onCreate() override {
        addBackground("assets/images/game/devove/lobby/background.jpg");
        addRegion({88, 104, 178, 186}, walk("game.devove.lobby_counter"));
        addRegion({338, 92, 130, 160}, walk("game.devove.elevator"));
        addBackButton("game.devove.entrance");
    }
};

const RegisterScene<DevoveLobby> registered{"scene.game.devove.lobby"};

}
}
