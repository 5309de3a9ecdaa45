/*
 * Shows a building from outside, where a press anywhere on the screen leads to the entrance.
 */
#include "game/location/location_scene.h"
#include "innergame/minigames/sokoban_undo.h"

namespace nightfolio {
namespace {

/// The tower of Rarudi Zadar Ivur, from across the street.
class RivalsFront final : public LocationScene {
    using LocationScene::LocationScene;

    void onCreate() override {
        addBackground("assets/images/game/rivals/front/background.jpg");
        addPressRegion(game.device.screen, go("game.rivals.entrance"));
    }

    // Runs on each entry, as in the station's entrance scene, not just when the scene is built.
    void onEnter() override { innergame::forgetSokobanUndo(game); }
};

const RegisterScene<RivalsFront> registered{"scene.game.rivals.front"};

}
}
