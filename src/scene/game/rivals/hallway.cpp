/*
 * Leads from the reception to an office door, past two posters that share one remark.
 */
#include "game/location/location_scene.h"

namespace nightfolio {
namespace {

/// The gallery of best-sellers that leads to Razadu's door.
class RivalsHallway final : public LocationScene {
    using LocationScene::LocationScene;

    void onCreate() override {
        constexpr double walkTime = 900;
        const std::string posters = "These games look much better than Dov's. I'll leave that out of my report.";
        addBackground("assets/images/game/rivals/hallway/background.jpg");
        addCaptions({{{66, 80, 114, 170}, posters}, {{390, 80, 114, 144}, posters}});
        // Fills the gap between the posters, from x 222 to 348. The left poster ends at 180 and
        // the right one starts at 390.
        addRegion({222, 112, 126, 150}, walk("game.rivals.door", walkTime));
        addBackButton("game.rivals.reception");
    }
};

const RegisterScene<RivalsHallway> registered{"scene.game.rivals.hallway"};

}
}
