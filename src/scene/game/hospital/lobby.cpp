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
            {{400, 214, 84, 78}, "Nobody waiting. At this hour the sick have the sense to stay in bed."},
            // The doors are shut at night, and each sends the detective to the desk.
            {{96, 136, 42, 142}, "Surgery. Shut for the night. The nurse at the desk will know who's on call."},
            {{392, 120, 60, 94}, "The wards. Locked, and I'm not on anybody's visiting list."},
            {{458, 110, 50, 104},
             "Psychiatry. Locked for the night. The nurse at the desk will know where to find a doctor."},
        });
        addRegion({200, 150, 184, 126}, go("game.hospital.lobby_counter"));
        addBackButton("game.hospital.entrance");
    }
};

const RegisterScene<HospitalLobby> registered{"scene.game.hospital.lobby"};

}
}
