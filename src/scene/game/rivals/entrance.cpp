/*
 * Takes the player through a revolving door into the lobby, with its sound, or back to the front
 * of the building.
 */
#include "game/location/location_scene.h"

namespace nightfolio {
namespace {

/// The revolving door, where the taxi stops.
class RivalsEntrance final : public LocationScene {
    using LocationScene::LocationScene;

    void onCreate() override {
        constexpr double turnTime = 3000;
        addBackground("assets/images/game/rivals/entrance/background.jpg");
        // The time goes along with the sound and the target, so a new recording may need a new
        // turnTime.
        addPressRegion({252, 144, 136, 150},
                       goWithSound("assets/sounds/game/door_revolving.mp3", "game.rivals.lobby", turnTime));
        addBackButton("game.rivals.front");
    }
};

const RegisterScene<RivalsEntrance> registered{"scene.game.rivals.entrance"};

}
}
