#include "game/location/location_scene.h"

namespace nightfolio {
namespace {

/// The surgery corridor, following the coral line to Dr. Vore's door.
class HospitalZorizHallway final : public LocationScene {
    using LocationScene::LocationScene;

    void onCreate() override {
        addBackground("assets/images/game/hospital/zoriz/hallway/background.jpg");
        addRegion({238, 96, 94, 170}, go("game.hospital.zoriz_door"));
        addBackButton("game.hospital.lobby");
    }
};

const RegisterScene<HospitalZorizHallway> registered{"scene.game.hospital.zoriz_hallway"};

}
}
