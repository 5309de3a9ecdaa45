/*
 * Shows an office from its doorway, greets the player, and leads on to the desk or back to the
 * door.
 */
#include "game/location/location_scene.h"

namespace nightfolio {
namespace {

/// Razadu's corner office, from the door.
class RivalsOffice final : public LocationScene {
    using LocationScene::LocationScene;

    void onCreate() override {
        addBackground("assets/images/game/rivals/office/background.jpg");
        addRegion({196, 112, 260, 178}, go("game.rivals.office_closer"));
        addBackButton("game.rivals.door");
    }

    void onEnter() override {
        // The greeting hangs on the answer from trigger(), so a false answer skips the caption and
        // the player enters in silence.
        if (!game.events.trigger("rivals.razadu_greet")) return;
        game.hud.showCaption(
            {.text = "Welcome, detective! Come in, sit down. Take the low chair: it has the best view of me.",
             .who = "razadu",
             .filterTouch = true});
    }
};

const RegisterScene<RivalsOffice> registered{"scene.game.rivals.office"};

}
}
