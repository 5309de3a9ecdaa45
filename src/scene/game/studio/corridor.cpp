/*
 * Builds a passage with a way on to the doors, a way back to the lobby and one caption in between;
 * it keeps no state and does nothing of its own on entry.
 */
#include "game/location/location_scene.h"

namespace nightfolio {
namespace {

/// From the lobby to the soundproof rooms.
class StudioCorridor final : public LocationScene {
    using LocationScene::LocationScene;

    void onCreate() override {
        addBackground("assets/images/game/studio/corridor/background.jpg");
        addPressRegion({258, 110, 84, 116}, go("game.studio.doors"));
        addCaptions({
            {{88, 66, 86, 146},
             "Lady Squarewave, another 8-bit legend. Three channels, and she broke hearts on all of them."},
        });
        addBackButton("game.studio.lobby");
    }
};

const RegisterScene<StudioCorridor> registered{"scene.game.studio.corridor"};

}
}
