/*
 * A plain junction: three regions lead to the kitchen, the sideboard and the floor grill, and the
 * back button returns to the stairs. It keeps no state of its own.
 */
#include "game/location/location_scene.h"

namespace nightfolio {
namespace {

/// The dining room, laid for nobody.
class MansionDining final : public LocationScene {
    using LocationScene::LocationScene;

    void onCreate() override {
        addBackground("assets/images/game/mansion/dining/dining_room.jpg");
        addRegion({398, 70, 84, 160}, go("game.mansion.kitchen"));
        addRegion({56, 138, 112, 112}, go("game.mansion.dining_cabinet"));
        addRegion({216, 272, 124, 52}, go("game.mansion.dining_grill"));
        addBackButton("game.mansion.stairs");
    }
};

const RegisterScene<MansionDining> registered{"scene.game.mansion.dining"};

}
}
