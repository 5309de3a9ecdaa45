#include "game/location/location_scene.h"

namespace nightfolio {
namespace {

/// The two padded doors at the end of the corridor.
class StudioDoors final : public LocationScene {
    using LocationScene::LocationScene;

    void onCreate() override {
        addBackground("assets/images/game/studio/doors/background.jpg");
        addRegion({108, 84, 116, 214}, goWithSound(game.stage.doorSound, "game.studio.live_room"));
        addRegion({346, 84, 116, 214}, goWithSound(game.stage.doorSound, "game.studio.control_room"));
        addBackButton("game.studio.corridor");
        // Here alone the scan lines lie over the back button.
        hudLayer->toBack();
        sceneLayer->toBack();
    }
};

const RegisterScene<StudioDoors> registered{"scene.game.studio.doors"};

}
}
