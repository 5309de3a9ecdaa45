/*
 * Fills in a short exchange between two speakers over its own background, with a scream played
 * from the third line's action.
 */
#include "game/chat/speech.h"
#include "game/game.h"
#include "game/stage/stage.h"

namespace nightfolio {
namespace {

/// The test room's speech, for trying the speech scene.
class Pellam final : public Speech {
    using Speech::Speech;

    void speechCreated() override {
        backgroundFile = "assets/images/game/setting1.jpg";
        // The journalist's box starts at screen.x, so the picture follows the screen's edge. The
        // other speaker is given by name alone, with no picture.
        characters = {{"journalist", "assets/images/game/pellam.png", {game.device.screen.x, 250, 140, 450}},
                      {"divavo"}};
        lines = {
            {"journalist", "Pellam, Evening Courier. Quiet night, detective?"},
            {"divavo", "So far."},
            {"journalist", "What was that?", [this] { game.stage.play("assets/sounds/game/scream.mp3"); }},
            {"divavo", "The end of the quiet night."},
            {"journalist", "Can I quote you?"},
        };
    }
};

const RegisterSpeech<Pellam> registered{"speech.pellam"};

}
}
