/*
 * Sets up the temple in one of two states, chosen at load by the recorded `bones` flag. While it
 * is unset the skeleton stands in the way, and the end of his talk opens the bones scene. Once it
 * is set he crumbles, and the diamond's talk starts a chain in which the end of one dialog opens
 * the next, until the last finishes the level.
 */
#include "game/flow.h"
#include "innergame/conference/progress.h"
#include "innergame/map.h"
#include "innergame/minigames/progress.h"

namespace nightfolio::innergame {
namespace {

constexpr double rowBeforeSkeleton = 10;
constexpr double crumblingTime = 2000;
constexpr double remainsTime = 3000;

/// The skeleton keeps the bridge until he is beaten at bones; then the diamond names the Serpent's offering.
class Temple final : public InnerGameMap {
    using InnerGameMap::InnerGameMap;

    void loadMap() override {
        manager.restartMusic(conferenceMusic);
        loadTileMap("temple");
        iObjectsSetup();
        iPortalSetup();
        // The mark is the left end of a stair that is five tiles wide.
        const Tile entrance = arrivalMark("PortalEntrance") + Point{2, 0};
        if (game.record<MinigameProgress>().bones) {
            // He keeps the stair's column but starts on row 10, one row south of where the
            // skeleton stood at {9, 9}.
            newPlayer({entrance.x, rowBeforeSkeleton}, facingUp);
            crumbleSkeleton();
            addDiamond();
        } else {
            newPlayer(entrance, facingUp);
            addStill("skeleton", "skeleton.png", {9, 9}, 48);
            afterDialog("skeleton", [this] { playBones(); });
        }
    }

    void portal(const std::string& name) override {
        // The flag is not looked at here, so this portal opens the bones scene in either state of
        // the map.
        if (name == "PortalBones") playBones();
    }

    void playBones() { game.flow.gotoInnerGameScene("innergame.bones"); }

    void addStill(const std::string& name, const std::string& file, Tile tile, int height) {
        newNPC({.myName = name,
                .url = conferenceFolder + file,
                .tile = tile,
                .isHuman = false,
                .width = 26,
                .height = height,
                .frames = 1});
    }

    void crumbleSkeleton() {
        const auto remains = newNPC({.myName = "skeletonFade",
                                     .url = conferenceFolder + "skeleton_animation.png",
                                     .tile = {9, 10},
                                     .sequence = "skeleton",
                                     .timeAnimation = crumblingTime,
                                     .isHuman = false,
                                     .width = 64,
                                     .height = 84,
                                     .frames = 12});
        // Its frames show him a tile further north, beyond the hero.
        remains->drawOrder = -1;
        game.stage.play("assets/sounds/innergame/change.mp3");
        // The timer fires after this method has returned, so it holds its own copy of the
        // reference. At 3000 ms it comes a second after the 2000 ms given to the animation.
        timeline.after(remainsTime, [remains] { remains->inactive = true; });
    }

    void addDiamond() {
        addStill("diamondA", "diamond.png", {9, 4}, 24);
        afterDialog("diamondA", [this] {
            // The gems do not exist until the diamond's first talk ends. The later handlers rely
            // on them, which holds because "diamondB" is first shown from here, by nameGem.
            _gems = newNPC({.myName = "rockssheet",
                            .url = conferenceFolder + "rockssheet.png",
                            .tile = {8.5, 6.5},
                            .isHuman = false,
                            .width = 300,
                            .height = 100,
                            .frames = 3});
            nameGem("rockssheetA", "diamondB");
        });
        afterDialog("diamondB", [this] { nameGem("rockssheetB", "diamondC"); });
        afterDialog("diamondC", [this] { nameGem("rockssheetC", "diamondD"); });
        afterDialog("diamondD", [this] { manager.finishLevel("conference"); });
    }

    // Moves the chain on by one link: the dialog opened here is the one whose end another handler
    // waits for. Showing "diamondC", for example, leads to the handler that shows "rockssheetC"
    // and "diamondD". A changed name has to be changed in both places, or the chain stops.
    void nameGem(const std::string& sequence, const std::string& dialog) {
        _gems->animation(sequence);
        dialogs.show(dialog);
    }

    Ref<NPC> _gems;
};

const RegisterMap<Temple> registered{"innergame.conference.temple"};

}
}
