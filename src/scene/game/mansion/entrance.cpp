/*
 * Links the front of the house with the stairs inside: a press on the door goes in with a long
 * door sound, and the back button walks out again.
 */
#include "game/location/location_scene.h"

namespace nightfolio {
namespace {

/// The porch, under the crest.
class MansionEntrance final : public LocationScene {
    using LocationScene::LocationScene;

    void onCreate() override {
        addBackground("assets/images/game/mansion/entrance/background.jpg");
        addPressRegion({150, 34, 270, 290}, goWithSound(game.stage.doorLongSound, "game.mansion.stairs", 1000));
        addBackButton(walk("game.mansion.front", 2300));
    }
};

const RegisterScene<MansionEntrance> registered{"scene.game.mansion.entrance"};

}
}
