#include "game/location/location_scene.h"

namespace nightfolio {
namespace {

/// Sky Apartments from across the street, where the taxi stops.
class DevoveFront final : public LocationScene {
    using LocationScene::LocationScene;

    void onCreate() override {
        addBackground("assets/images/game/devove/front/background.jpg");
        addPressRegion(game.device.screen, go("game.devove.entrance"));
    }
};

const RegisterScene<DevoveFront> registered{"scene.game.devove.front"};

}
}
