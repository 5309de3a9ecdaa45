/*
 * Joins the elevator side of a floor to the office hallway, and keeps the player from turning
 * back.
 */
#include "game/state/office_progress.h"
#include "scene/game/office/dov_says.h"

namespace nightfolio {
namespace {

/// The 13th floor, between the elevator and the glass door.
class OfficeTopFloor final : public LocationScene {
    using LocationScene::LocationScene;

    void onCreate() override {
        addBackground("assets/images/game/office/top_floor/background.jpg");
        addTimedCaptions({{{100, 110, 45, 165}, tr("Office.TopFloor.Plant")}});
        addRegion({360, 130, 210, 120}, walk("game.office.hallway", 250));
        // The back button speaks a line instead of changing scene, so the way on is the glass door
        // region.
        addBackButton(say(dovSays("Please, let's concentrate on getting to the crime scene")));
    }

    void onEnter() override {
        // Read on each entry, so the hint stops once the flag is cleared.
        if (game.record<OfficeProgress>().isFollowingRay)
            game.hud.showCaption(dovSays("Just go straight through the glass door"));
    }
};

const RegisterScene<OfficeTopFloor> registered{"scene.game.office.top_floor"};

}
}
