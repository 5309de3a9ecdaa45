/*
 * Links the lobby to its neighbours: a touch on the reception opens the counter, the back button
 * returns to the entrance, and the scene keeps no state.
 */
#include "game/location/location_scene.h"

namespace nightfolio {
namespace {

/// The night lobby, with the nurse at the reception.
class HospitalLobby final : public LocationScene {
    using LocationScene::LocationScene;

    void onCreate() override {
        addBackground("assets/images/game/hospital/lobby/background.jpg");
        addRegion({200, 150, 184, 126}, go("game.hospital.lobby_counter"));
        addBackButton("game.hospital.entrance");
    }
};

const RegisterScene<HospitalLobby> registered{"scene.game.hospital.lobby"};

}
}
