/*
 * Shows the body up close, where a press on the sword area triggers an event and gives a remark,
 * and a press on the keys leads on to their own puzzle scene. What the keys look like is settled
 * when the scene is created, by whether the puzzle "cubicles.keys" has been finished.
 */
#include "game/location/location_scene.h"

namespace nightfolio {
namespace {

const std::string folder = "assets/images/game/office/cubicles/";

/// The body, the sword, the fob and the keys that the killer left.
class CubiclesDevove final : public LocationScene {
    using LocationScene::LocationScene;

    void onCreate() override {
        addBackground(folder + "dead_devove.jpg");
        addTimedCaptions({{{243, 137, 58, 61}, tr("Office.Cubicles.Devove.Stab")}});
        addRegion({175, 210, 203, 140}, [this] {
            game.events.trigger("cubicles.devove.sword");
            game.hud.showCaption({.text = tr("Office.Cubicles.Devove.Position"), .time = usualCaptionTime});
        });
        addKeys();
        addItem("Devove.Fob", folder + "fob.png", {144, 115, 37, 32});
        addCaptions({
            {{317, 112, 110, 24}, "The murder weapon was just left here."},
            {{419, 37, 99, 106}, "He struggled with his murderer. There was a fight."},
        });
        addBackButton("game.office.cubicles");
    }

    void addKeys() {
        const bool isSolved = game.puzzles.hasFinished("cubicles.keys");
        // The box and the file below hang on the same flag, since the solved picture has another
        // size and place.
        const Box keys = isSolved ? Box{77, 68, 93, 39} : Box{47, 43, 66, 34};
        addPicture(folder + (isSolved ? "keys_message.png" : "keys.png"), keys);
        // Unsolved, the picture spans x 47 to 113 and the fixed box x 70 to 150, so both together
        // make a wider target that leads to one scene.
        for (const Box& box : {Box{70, 30, 80, 70}, keys}) addPressRegion(box, go("game.office.cubicles_keys"));
    }
};

const RegisterScene<CubiclesDevove> registered{"scene.game.office.cubicles_devove"};

}
}
