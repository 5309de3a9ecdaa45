/*
 * Draws the room to match what the player has done in its close-ups. The flags for the moved
 * pictures, the safe puzzle and the finished inner game choose among small pictures while the
 * scene is built, and the regions lead to the close-ups where most of that progress is made.
 * Entering can bring a first remark and a phone call.
 */
#include "game/phone/phone.h"
#include "scene/game/devove/flat_scene.h"

namespace nightfolio {
namespace {

/// The living room, the apartment's hub.
class Living final : public FlatScene {
    using FlatScene::FlatScene;

    void onCreate() override {
        addBackground(art("living/background.jpg"));
        addTelevision();
        addPaintings();
        // The same finished level is what LivingSafe requires before it accepts its code.
        if (game.innergame.hasFinishedLevel("devove")) addPicture(art("living/code_zoomout.png"), {256, 248, 60, 39});

        addRegion({56, 76, 120, 170}, go("game.devove.living_doorway"));
        addRegion({198, 76, 122, 116}, go("game.devove.living_tv"));
        addRegion({338, 88, 138, 88}, go("game.devove.living_mosaic"));
        addRegion({216, 244, 170, 92}, go("game.devove.living_table"));
        const std::string boxes = "He never finished unpacking. The fossils got out first. The fork is still waiting.";
        addCaptions({{{56, 250, 104, 86}, boxes}, {{412, 246, 70, 90}, boxes}});
        addBackButton("game.devove.hallway_door");
    }

    void onEnter() override {
        if (isFirstVisit()) {
            game.hud.showCaption(
                {.text = "A better view than mine. Not that it did him any good.", .time = usualCaptionTime});
        }
        // With the key in hand, the call starts on each entry until it has been picked up, so a
        // missed call comes again.
        if (game.inventory.hasPickedUpItem("StudioKey") && !game.phone.hasPickedUpCall("zorev.devove")) {
            game.phone.startCall({.name = "zorev.devove", .caller = "Zorev"});
        }
    }

    void addTelevision() {
        if (!game.state.isSet("devove.tv.moved")) {
            // While the television is down, the safe is not drawn at all.
            addPicture(art("living/tv_center.png"), {194, 120, 126, 75});
            return;
        }
        if (game.puzzles.hasFinished("devove.safe")) {
            addPicture(art("living/safe_open.png"), {218, 138, 72, 47});
        } else {
            addPicture(art("living/safe_close.png"), {228, 140, 62, 42});
        }
        // Added after the safe because they overlap: the raised television reaches from y 76 to
        // 151, and the safe begins at 138 or 140.
        addPicture(art("living/tv_up.png"), {194, 76, 126, 75});
    }

    void addPaintings() {
        if (game.state.isSet("devove.hessel.moved")) {
            addPicture(art("living/hessel_small2.png"), {383, 86, 92, 88});
        } else {
            addPicture(art("living/hessel_small.png"), {335, 86, 92, 88});
        }
        if (game.state.isSet("devove.marrick.moved")) {
            addPicture(art("living/marrick_small2.png"), {139, 118, 36, 45});
        } else {
            addPicture(art("living/marrick_small.png"), {119, 118, 36, 45});
        }
    }
};

const RegisterScene<Living> registered{"scene.game.devove.living"};

}
}
