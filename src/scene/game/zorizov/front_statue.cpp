/*
 * Offers a view of the statue with two tap areas, one that describes her and one that leads to her
 * base.
 */
#include "game/location/location_scene.h"

namespace nightfolio {
namespace {

/// The garden angel, as the killer left her.
class ZorizovStatue final : public LocationScene {
    using LocationScene::LocationScene;

    void onCreate() override {
        addBackground("assets/images/game/zorizov/front/statue/background.jpg");
        addRegion({195, 24, 180, 216},
                  say("Blindfolded, chained and padlocked, and no key in sight. What kind of madman does a thing like "
                      "this?"));
        // Starts at y = 240, just where the area above ends (24 + 216), so the two don't compete
        // for a tap.
        addRegion({205, 240, 160, 98}, go("game.zorizov.front_statue_base"));
        addBackButton("game.zorizov.front");
    }
};

const RegisterScene<ZorizovStatue> registered{"scene.game.zorizov.front_statue"};

}
}
