/*
 * The riddle is laid over the picture of the note as live text in a cursive font, and the back
 * button returns to the bedroom. Nothing is recorded here, so reading the letter changes no
 * progress.
 */
#include "game/location/location_scene.h"
#include "game/ui/ui.h"
#include "lib/fontbox/text_box.h"

namespace nightfolio {
namespace {

/// The riddle left by Dov's body. It tells how the laptop's row game in the living room is won.
const std::string riddle =
    "Your just reward, by my decree:</n>"
    "An early death, in form of three.</n>"
    "It bars your path for all to see</n>"
    "And dares you to a duel with me.</n>"
    "</n>"
    "Starlight roams, a restless sea,</n>"
    "But in the rows from one to three,</n>"
    "To left or right; it may not flee,</n>"
    "Or you will never be set free.";

/// The letter on the bedroom floor.
class MansionBedroomLetter final : public LocationScene {
    using LocationScene::LocationScene;

    void onCreate() override {
        addBackground("assets/images/game/mansion/bedroom/note_zoom.jpg");
        // Each </n> ends a row, and the one standing alone leaves the gap between the stanzas.
        // That makes nine rows in a height of 248, about 27 each, as long as no row is wider than
        // 230 and wraps.
        addToScene(game.ui.newTextBox({.set_name = "Cursive",
                                       .text = riddle,
                                       .x = 229,
                                       .y = 111,
                                       .width = 230,
                                       .height = 248,
                                       .size = 14,
                                       .color = Color{0.01, 0, 0.001},
                                       .align = TextAlign::left}));
        addBackButton("game.mansion.bedroom");
    }
};

const RegisterScene<MansionBedroomLetter> registered{"scene.game.mansion.bedroom_letter"};

}
}
