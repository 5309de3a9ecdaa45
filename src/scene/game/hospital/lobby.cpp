#include "game/location/location_scene.h"

namespace nightfolio {
namespace {

/// The night lobby: the reception, the waiting chairs and the coloured lines to the wings.
class HospitalLobby final : public LocationScene {
    using LocationScene::LocationScene;

    void onCreate() override {
        addBackground("assets/images/game/hospital/lobby/background.jpg");
        addCaptions({
            {{60, 86, 70, 62},
             "Surgery, the wards, psychiatry. Follow the coloured line, and try not to end up on the violet one."},
            {{400, 186, 84, 106}, "Nobody waiting. At this hour the sick have the sense to stay in bed."},
        });
        addRegion({200, 150, 184, 126}, go("game.hospital.lobby_counter"));
        addBackButton("game.hospital.entrance");
    }
};

const RegisterScene<HospitalLobby> registered{"scene.game.hospital.lobby"};

}
}
