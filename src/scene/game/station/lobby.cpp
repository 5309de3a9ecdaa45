#include "game/location/location_scene.h"

namespace nightfolio {
namespace {

/// The waiting room, with the front counter under its one good tube.
class StationLobby final : public LocationScene {
    using LocationScene::LocationScene;

    void onCreate() override {
        addBackground("assets/images/game/station/lobby/background.jpg");
        addRegion({292, 118, 176, 150}, go("game.station.lobby_counter"));
        addBackButton("game.station.entrance");
    }
};

const RegisterScene<StationLobby> registered{"scene.game.station.lobby"};

}
}
