/*
 * Shows the bedroom with the canvas either on the wall or on the floor, depending on a state flag
 * that the close-up scene sets.
 */
#include "scene/game/devove/flat_scene.h"

namespace nightfolio {
namespace {

/// The bedroom, with Devove's own canvas over the bed.
class Bedroom final : public FlatScene {
    using FlatScene::FlatScene;

    void onCreate() override {
        addBackground(art("bedroom/background.jpg"));
        if (game.state.isSet("devove.trex.moved")) {
            addPicture(art("bedroom/canvas_floor.png"), {344, 190, 62, 86});
        } else {
            addPicture(art("bedroom/canvas.png"), {204, 68, 113, 87});
        }
        addRegion({130, 176, 236, 156},
                  say("Dust on the pillow. Nobody has slept here in a while. The office chair got all his nights."));
        // Covers the place on the wall and is added in both states, so the close-up can still be
        // reached after the canvas has fallen.
        addPressRegion({204, 66, 116, 90}, go("game.devove.bedroom_mosaic"));
        addBackButton(goWithSound(game.stage.doorSound, "game.devove.living_doorway"));
    }
};

const RegisterScene<Bedroom> registered{"scene.game.devove.bedroom"};

}
}
