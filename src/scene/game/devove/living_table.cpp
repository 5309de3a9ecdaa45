/*
 * Leads to the laptop and to the riddle's close-up. Until devove.mosaic is finished the laptop
 * opens on its lock; after that it goes straight to the inner game.
 */
#include "scene/game/devove/flat_scene.h"

namespace nightfolio {
namespace {

/// The coffee table, with the laptop and the riddle.
class LivingTable final : public FlatScene {
    using FlatScene::FlatScene;

    void onCreate() override {
        addBackground(art("living/table/background.jpg"));
        addPressRegion({108, 62, 232, 226}, [this] { openLaptop(); });
        // The same text as in LivingNote, at size 5.5 instead of 14.
        addRiddle({369, 211}, 5.5, 8);
        addPressRegion({352, 196, 124, 108}, go("game.devove.living_note"));
        addBackButton("game.devove.living");
    }

    void openLaptop() {
        if (game.puzzles.hasFinished("devove.mosaic")) {
            game.flow.gotoInnerGame("devove");
        } else {
            game.flow.gotoGameScene("game.devove.living_laptop");
        }
    }
};

const RegisterScene<LivingTable> registered{"scene.game.devove.living_table"};

}
}
