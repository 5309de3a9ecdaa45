/*
 * Shows Devove's monitor either locked, with a press area leading to the password scene, or
 * solved, with the taunt in its place. The password puzzle decides which, and since that is read
 * when the scene is built, the scene must be entered anew to change. The skull's laugh has one
 * event for each of the two states.
 */
#include "game/location/location_scene.h"
#include "game/state/office_progress.h"
#include "game/ui/ui.h"
#include "lib/fontbox/text_box.h"

namespace nightfolio {
namespace {

const std::string folder = "assets/images/game/office/cubicles/computer/";

/// Devove's monitor: the killer's lock, and once it is open, his taunt.
class CubiclesComputer final : public LocationScene {
    using LocationScene::LocationScene;

    void onCreate() override {
        addBackground(folder + "monitor_password.jpg");
        if (isSolved()) {
            addPicture(folder + "skull2.png", {245, 43, 80, 83});
            addTaunt("The game will continue until THE TRUTH is revealed!", {129, 130, 322, 108}, 18);
            addTaunt("Are you ready?", {156, 188, 270, 108}, 26);
        } else {
            addPicture(folder + "skull.png", {242, 56, 87, 91});
            addPicture(folder + "password.png", {206, 156, 160, 58});
            // Only the locked screen gets this area, so a solved monitor cannot lead back to the
            // password.
            addPressRegion({60, 60, 470, 300}, go("game.office.cubicles_computer_pwd"));
        }
        addBackButton("game.office.cubicles");
    }

    bool showsHud() const override { return false; }

    void onEnter() override {
        // Needs all three: still following Ray, a first visit and a lock that is not yet open.
        if (game.record<OfficeProgress>().isFollowingRay && isFirstVisit() && !isSolved()) {
            game.hud.showCaption({.text = "Great, password protected!", .delay = 1500, .filterTouch = true});
        }
        // The laugh hangs on what trigger returns. The separate names keep a laugh at the locked
        // screen from using up the one at the solved screen.
        if (game.events.trigger(isSolved() ? "cubicles.skull_laugh2" : "cubicles.skull_laugh1")) {
            game.stage.play(game.stage.skullLaughSound);
        }
    }

    bool isSolved() const { return game.puzzles.hasFinished("cubicles.computer"); }

    void addTaunt(const std::string& text, const Box& box, double size) {
        addToScene(game.ui.newTextBox(
            {"Password", text, box.x, box.y, box.width, box.height, size, white, TextAlign::center}));
    }
};

const RegisterScene<CubiclesComputer> registered{"scene.game.office.cubicles_computer"};

}
}
