/*
 * A step between the bedroom and the close look at the face: the region leads further in, the back
 * button out to the bedroom.
 */
#include "game/location/location_scene.h"

namespace nightfolio {
namespace {

/// Dov where he fell.
class MansionBedroomRay final : public LocationScene {
    using LocationScene::LocationScene;

    void onCreate() override {
        addBackground("assets/images/game/mansion/bedroom/dead_ray.jpg");
        addRegion({300, 110, 110, 100}, go("game.mansion.bedroom_ray_face"));
        addBackButton("game.mansion.bedroom");
    }
};

const RegisterScene<MansionBedroomRay> registered{"scene.game.mansion.bedroom_ray"};

}
}
