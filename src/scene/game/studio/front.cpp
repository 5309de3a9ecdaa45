#include "game/location/location_scene.h"

namespace nightfolio {
namespace {

/// The street in front of Vazo's studio, where the taxi stops.
class StudioFront final : public LocationScene {
    using LocationScene::LocationScene;

    void onCreate() override {
        addBackground("assets/images/game/studio/front/background.jpg");
        addRegion({240, 168, 100, 122}, go("game.studio.entrance"));
    }
};

const RegisterScene<StudioFront> registered{"scene.game.studio.front"};

}
}
