/*
 * Forms the step between the elevator and the apartment's door: the whole screen is one region
 * that walks on, and the back button returns. Entering shows the caption if trigger returns true
 * for its event.
 */
#include "game/location/location_scene.h"

namespace nightfolio {
namespace {

/// The seventh floor, with Devove's door at its end.
class DevoveHallway final : public LocationScene {
    using LocationScene::LocationScene;

    void onCreate() override {
        addBackground("assets/images/game/devove/hallway/background.jpg");
        addRegion(game.device.screen, walk("game.devove.hallway_door"));
        addBackButton("game.devove.elevator");
    }

    void onEnter() override {
        if (game.events.trigger("devove.hallway_comment"))
            game.hud.showCaption("This must be the place. Somebody has marked it for me.");
    }
};

const RegisterScene<DevoveHallway> registered{"scene.game.devove.hallway"};

}
}
