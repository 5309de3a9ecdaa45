#include "game/location/location_scene.h"
#include "innergame/minigames/sokoban_board.h"

namespace nightfolio {
namespace {

using innergame::SokobanBoard;

/// The tower of Rarudi Zadar Ivur, from across the street.
class RivalsFront final : public LocationScene {
    using LocationScene::LocationScene;

    void onCreate() override {
        addBackground("assets/images/game/rivals/front/background.jpg");
        addPressRegion(game.device.screen, go("game.rivals.entrance"));
    }

    /// The sokoban lies far behind by now, and its undo list only swells the saved game.
    void onEnter() override {
        if (game.record<SokobanBoard>().canUndo()) game.edit<SokobanBoard>().forgetUndo();
    }
};

const RegisterScene<RivalsFront> registered{"scene.game.rivals.front"};

}
}
