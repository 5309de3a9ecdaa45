/*
 * Builds a location from a background, three caption spots, a region that leads on to the corridor
 * and a way back to the entrance. Entering it also takes two items out of the inventory.
 */
#include "game/location/location_scene.h"

namespace nightfolio {
namespace {

/// The empty lobby. From here on the detective has no use for what opened Devove's doors.
class StudioLobby final : public LocationScene {
    using LocationScene::LocationScene;

    void onCreate() override {
        addBackground("assets/images/game/studio/lobby/background.jpg");
        addCaptions({
            {{88, 178, 190, 108}, "No receptionist."},
            {{292, 72, 72, 106}, "The King of Pixels. Eight bits, two hips, and he never left the building."},
            {{112, 68, 150, 88}, "'15 years free of Dov's shackles.' Most people would have settled for a cake."},
        });
        addRegion({392, 76, 88, 178}, go("game.studio.corridor"));
        addBackButton("game.studio.entrance");
    }

    void onEnter() override {
        if (isFirstVisit())
            game.hud.showCaption("Totally empty, in the middle of business hours. Something is not right here.");
        // Both discards stand outside the first-visit check, so they run on every entry, not just
        // the first.
        game.inventory.discard("Devove.Keycard");
        game.inventory.discard("Devove.Fob");
    }
};

const RegisterScene<StudioLobby> registered{"scene.game.studio.lobby"};

}
}
