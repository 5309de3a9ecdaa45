/*
 * Makes the hospital's doors a touch region that leads to the lobby until `mental.cured` has been
 * triggered, and from then on answers with a caption.
 */
#include "game/location/location_scene.h"

namespace nightfolio {
namespace {

/// The porch under the canopy, where the taxi stops.
class HospitalEntrance final : public LocationScene {
    using LocationScene::LocationScene;

    void onCreate() override {
        addBackground("assets/images/game/hospital/entrance/background.jpg");
        addRegion({216, 118, 138, 178}, [this] {
            // Checked at each touch, so the answer follows the event's present state.
            if (game.events.isTriggered("mental.cured"))
                game.hud.showCaption("I won't go in there again");
            else
                game.flow.gotoGameScene("game.hospital.lobby");
        });
        addBackButton("game.hospital.front");
    }
};

const RegisterScene<HospitalEntrance> registered{"scene.game.hospital.entrance"};

}
}
