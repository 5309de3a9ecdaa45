#include "game/location/location_scene.h"

namespace nightfolio {
namespace {

/// The corridor behind the counter, with Zevedo's door at its end.
class StationHallway final : public LocationScene {
    using LocationScene::LocationScene;

    void onCreate() override {
        addBackground("assets/images/game/station/hallway/background.jpg");
        addRegion({236, 104, 100, 160}, go("game.station.hallway_door"));
        // Back through the counter: the attendant sees everyone who comes and goes.
        addBackButton("game.station.lobby_counter");
    }
};

const RegisterScene<StationHallway> registered{"scene.game.station.hallway"};

}
}
