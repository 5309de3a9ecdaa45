/*
 * Joins the hallway to Dov's office, with a door region that plays its sound on the way in and
 * three spots that give remarks. It reads no progress, so it is set up the same way each time.
 */
#include "game/location/location_scene.h"

namespace nightfolio {
namespace {

/// The anteroom of Dov's office.
class OfficeRayEntrance final : public LocationScene {
    using LocationScene::LocationScene;

    void onCreate() override {
        addBackground("assets/images/game/office/ray_entrance/background.jpg");
        addRegion({250, 115, 70, 130}, goWithSound(game.stage.doorLongSound, "game.office.ray_office", 250));
        addCaptions({
            {{147, 133, 48, 83}, "A \"Super Geek,\" cool!."},
            {{423, 183, 75, 39}, "Don't we all?"},
            {{350, 135, 54, 117}, "A list of mouse gestures. This guy should learn some kind gestures."},
        });
        addBackButton(walk("game.office.hallway"));
    }
};

const RegisterScene<OfficeRayEntrance> registered{"scene.game.office.ray_entrance"};

}
}
