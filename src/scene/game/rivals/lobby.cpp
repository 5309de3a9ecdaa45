/*
 * Links the entrance with the elevator. One press region leads on, the back button leads out, and
 * no progress is read or changed here.
 */
#include "game/location/location_scene.h"

namespace nightfolio {
namespace {

/// The atrium, with the golden snail in its fountain.
class RivalsLobby final : public LocationScene {
    using LocationScene::LocationScene;

    void onCreate() override {
        addBackground("assets/images/game/rivals/lobby/background.jpg");
        addPressRegion({296, 130, 148, 124}, go("game.rivals.elevator"));
        addBackButton("game.rivals.entrance");
    }
};

const RegisterScene<RivalsLobby> registered{"scene.game.rivals.lobby"};

}
}
