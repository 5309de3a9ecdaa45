/*
 * Leads from the street into the station lobby with the sound of a door.
 */
#include "game/location/location_scene.h"
#include "innergame/minigames/sokoban_undo.h"

namespace nightfolio {
namespace {

/// The station's front steps, where the taxi stops.
class StationEntrance final : public LocationScene {
    using LocationScene::LocationScene;

    void onCreate() override {
        constexpr double doorTime = 250;
        addBackground("assets/images/game/station/entrance/background.jpg");
        // The one way on from here, as this scene adds no back button.
        addRegion({232, 124, 108, 170}, goWithSound(game.stage.doorSound, "game.station.lobby", doorTime));
    }

    // Done on each entry, as in the rivals' front scene.
    void onEnter() override { innergame::forgetSokobanUndo(game); }
};

const RegisterScene<StationEntrance> registered{"scene.game.station.entrance"};

}
}
