#include "game/location/location_scene.h"
#include "innergame/minigames/sokoban_board.h"

namespace nightfolio {
namespace {

using innergame::SokobanBoard;

/// The station's front steps, where the taxi stops.
class StationEntrance final : public LocationScene {
    using LocationScene::LocationScene;

    void onCreate() override {
        constexpr double doorTime = 250;
        addBackground("assets/images/game/station/entrance/background.jpg");
        addRegion({232, 124, 108, 170}, goWithSound(game.stage.doorSound, "game.station.lobby", doorTime));
    }

    /// The sokoban lies far behind by now, and its undo list only swells the saved game.
    void onEnter() override {
        if (game.record<SokobanBoard>().canUndo()) game.edit<SokobanBoard>().forgetUndo();
    }
};

const RegisterScene<StationEntrance> registered{"scene.game.station.entrance"};

}
}
