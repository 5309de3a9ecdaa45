/*
 * Builds a desk from saved progress, so that it looks the same when the player returns. Two facts
 * decide the drawing: whether the drawer was opened, and whether the letter puzzle is finished.
 * The locked drawer runs an action that swaps the closed picture for the open one on the spot,
 * through the same method that onCreate() uses on later visits.
 */
#include "scene/game/office/rattle.h"

namespace nightfolio {
namespace {

const std::string folder = "assets/images/game/office/ray_office/table/";
constexpr const char* drawerOpen = "ray_office.drawer_open";
constexpr const char* letterScene = "scene.game.office.ray_office_letter";

/// Dov's desk: a paper clip, and a locked drawer with a torn letter in it.
class RayOfficeTable final : public LocationScene {
    using LocationScene::LocationScene;

    void onCreate() override {
        addBackground(folder + "background.jpg");
        addTimedCaptions({
            {{53, 0, 165, 90}, tr("Office.Dov.Laptop")},
            {{90, 125, 375, 70}, tr("Office.Dov.NiceDesk")},
        });
        addClip();
        game.state.isSet(drawerOpen) ? addOpenDrawer() : addClosedDrawer();
        // A finished letter lies on the desk, and addOpenDrawer() then leaves the torn one out, so
        // the two are not shown together.
        if (isLetterWhole()) addPicture(folder + "letter_zoomout.png", {244, 95, 96, 92}, go(letterScene));
        addBackButton("game.office.ray_office");
    }

    bool isLetterWhole() const { return game.puzzles.hasFinished("ray_office.letter"); }

    void addClip() {
        if (game.inventory.hasPickedUpItem("Office.Clip")) return;
        const auto clip = addPicture(folder + "clip.png", {401, 58, 14, 23});
        // The region is 38 by 36 around a clip of 14 by 23, which makes a small thing easier to
        // hit.
        addPressRegion({398, 58, 38, 36}, [this, clip] {
            // The region outlives the picture, so a second press has to stop here or the clip
            // would be picked up twice.
            if (!clip) return;
            clip.remove();
            game.inventory.openAndPickUp("Office.Clip");
        });
    }

    void addClosedDrawer() {
        const auto drawer = addPicture(folder + "drawer_closed.png", {95, 227, 381, 45});
        const Action open = [this, drawer] {
            drawer.remove();
            // Saved so that the next onCreate() takes the open branch. The call below draws the
            // open drawer for the present visit.
            game.state.set(drawerOpen);
            game.stage.play("assets/sounds/game/office/drawer_open.mp3");
            addOpenDrawer();
        };
        drawer->onTap(lockedDoor({.key = "Office.DeskKey",
                                  .unlockedEvent = "office.drawer.unlocked",
                                  .onUnlock = say("You used the key to open the drawer", usualCaptionTime),
                                  .onWrongItem = rattle(game, say("This doesn't seem to help", usualCaptionTime)),
                                  .onLocked = say(tr("Game.ItsLocked"), usualCaptionTime),
                                  .onOpen = open}));
    }

    void addOpenDrawer() {
        addPicture(folder + "drawer_open.png", {63, 225, 447, 133});
        addTimedCaptions({{{150, 240, 108, 63}, tr("Office.Dov.Photo")}});
        if (isLetterWhole()) return;
        // Once the letter scene has been visited, the paper is drawn with another picture and in
        // another place.
        if (game.state.isSceneVisited(letterScene)) {
            addPicture(folder + "torn_paper2.png", {270, 107, 65, 63}, go(letterScene));
        } else {
            addPicture(folder + "torn_paper.png", {311, 245, 83, 63}, go(letterScene));
        }
    }
};

const RegisterScene<RayOfficeTable> registered{"scene.game.office.ray_office_table"};

}
}
