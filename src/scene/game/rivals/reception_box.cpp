/*
 * Lets the player go through a box of belongings, where most things give a remark and one note
 * gives a lead. The captions change nothing, while reading the note triggers an event.
 */
#include "game/location/location_scene.h"

namespace nightfolio {
namespace {

/// What Zir Davad left behind, with the note about his new face on top.
class DavadsBox final : public LocationScene {
    using LocationScene::LocationScene;

    void onCreate() override {
        const std::string murder =
            "Davad spent his lunch hours dreaming of murdering Dov. I've known Dov three days, and I can see the "
            "appeal.";
        const std::string nothing = "Nothing of interest here.";
        addBackground("assets/images/game/rivals/reception/box/background.jpg");
        addCaptions({
            {{92, 68, 92, 104}, murder},
            {{384, 68, 96, 112}, murder},
            {{94, 186, 80, 116},
             "A private eye with no past, read until the spine broke. A role model? He could have aimed higher."},
            {{192, 66, 72, 54}, nothing},
            {{424, 246, 56, 56}, nothing},
            {{180, 212, 56, 92}, "A wind-up robot. I had one just like it as a child. Mine had lost the same arm."},
            {{372, 184, 108, 58}, "Snapped in two with bare hands. Somebody was turning aggressive."},
            {{272, 62, 104, 62},
             "A map for some video game. Of no interest, though I could swear the castle belongs farther north."},
        });
        // The note fills the middle, x 240 to 366 and y 130 to 294. The robot ends at x 236 and
        // the snapped thing starts at 372, so neither takes its presses.
        addRegion({240, 130, 126, 164}, [this] { readNote(); });
        addBackButton("game.rivals.reception");
    }

    void readNote() {
        game.hud.showCaption("Apparently Davad had plastic surgery at the local hospital.");
        // The caption above comes with each reading, but the sound waits for a true answer from
        // trigger().
        if (game.events.trigger("knows_zoriz")) game.stage.playSuccessSound();
    }
};

const RegisterScene<DavadsBox> registered{"scene.game.rivals.reception_box"};

}
}
