/*
 * Connects the lobby with the keycard maker and writes the porter's note as live text over the
 * background. The region on the right opens the machine's close-up, and the back button walks away
 * from the counter.
 */
#include "game/location/location_scene.h"
#include "game/ui/ui.h"
#include "lib/fontbox/text_box.h"

namespace nightfolio {
namespace {

/// The porter's counter: his note, and the keycard maker that he left switched on.
class DevoveLobbyCounter final : public LocationScene {
    using LocationScene::LocationScene;

    void onCreate() override {
        addBackground("assets/images/game/devove/lobby/counter/background.jpg");
        addRegion({328, 96, 150, 112}, go("game.devove.lobby_card_maker"));
        const auto note = addToScene(game.ui.newTextBox({.set_name = "Cursive",
                                                         .text = "Be right back!",
                                                         .x = 203,
                                                         .y = 263,
                                                         .width = 40,
                                                         .height = 100,
                                                         .size = 15,
                                                         .color = black,
                                                         .align = TextAlign::center}));
        // The tilt is set on the finished text box, which is why the box is kept in a variable.
        note->rotation = -35;
        // Passes a walk action instead of a bare scene name, to match the way DevoveLobby walks up
        // to the counter.
        addBackButton(walk("game.devove.lobby"));
    }
};

const RegisterScene<DevoveLobbyCounter> registered{"scene.game.devove.lobby_counter"};

}
}
