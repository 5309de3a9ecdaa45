/*
 * Lets the player through the revolving door only while it is briefly unlocked. Using the fob on
 * the reader calls unlock, which swaps the locked picture for the unlocked one and has the
 * timeline swap them back after unlockedTime. There is no separate lock flag: pushDoor reads the
 * visibility of _unlocked to choose between the lobby and a refusal.
 */
#include "game/location/location_scene.h"

namespace nightfolio {
namespace {

/// The revolving door, which Devove's fob frees for a moment.
class DevoveEntrance final : public LocationScene {
    using LocationScene::LocationScene;

    void onCreate() override {
        constexpr Box reader{402, 172, 52, 72};
        addBackground("assets/images/game/devove/entrance/background.jpg");
        _locked = addPicture("assets/images/game/devove/entrance/card_reader.png", reader,
                             withItem({.item = "Devove.Fob",
                                       .onUse = [this] { unlock(); },
                                       .onNoItem = say("An electronic lock of some sort")}));
        _unlocked = addHiddenPicture("assets/images/game/devove/entrance/card_reader_unlocked.png", reader);
        addRegion({180, 125, 180, 192}, [this] { pushDoor(); });
        addBackButton("game.devove.front");
    }

    void unlock() {
        constexpr double unlockedTime = 2500;
        showUnlocked(true);
        game.stage.play("assets/sounds/game/door_unlock.mp3");
        timeline.after(unlockedTime, [this] {
            game.stage.play(game.stage.doorUnlockSound);
            showUnlocked(false);
        });
    }

    // Sets both pictures from one value, so exactly one of the two shows in the shared box.
    void showUnlocked(bool isUnlocked) {
        _locked->isVisible = !isUnlocked;
        _unlocked->isVisible = isUnlocked;
    }

    void pushDoor() {
        // goWithSound and say hand back an action, and the trailing parentheses run it on the
        // spot.
        if (_unlocked->isVisible)
            return goWithSound("assets/sounds/game/door_revolving.mp3", "game.devove.lobby", 250)();
        say(tr("Game.ItsLocked"), usualCaptionTime)();
        game.stage.play(game.stage.doorLockedSound);
    }

    Ref<Picture> _locked;
    Ref<Picture> _unlocked;
};

// Other scenes lead here by the same name without its leading "scene." part.
const RegisterScene<DevoveEntrance> registered{"scene.game.devove.entrance"};

}
}
