/*
 * Lets the player through the bedroom door once the scanner has accepted the right item. A tap on
 * the scanner starts a timed sweep of a green bar, and only its last step judges the item and
 * records the door as open. The door, the lights and the scanner all go by that event, so the lock
 * stays open on later visits.
 */
#include "game/location/location_scene.h"

namespace nightfolio {
namespace {

const std::string folder = "assets/images/game/mansion/stairs/door/";
constexpr const char* doorOpened = "mansion.bedroom_door";
constexpr double barTop = 145;
constexpr double barBottom = 184;

/// Dov's bedroom door at the head of the stairs, locked by a fingerprint scanner.
class MansionStairsDoor final : public LocationScene {
    using LocationScene::LocationScene;

    void onCreate() override {
        const bool isOpen = game.events.isTriggered(doorOpened);
        // A sweep that never reached its last step would otherwise leave the flag set and the
        // scanner deaf.
        _isScanning = false;
        addBackground(folder + "background.jpg");
        _greenLight = addPicture(folder + "green_light.png", {431, 120, 3, 3});
        _greenLight->isVisible = isOpen;
        // The red light and the bar are made only for a locked door. That is enough, because the
        // scanner's tap returns early once the door is open and never reaches the code that uses
        // them.
        if (!isOpen) {
            _redLight = addHiddenPicture(folder + "red_light.png", {404, 120, 3, 3});
            _greenScan = addHiddenPicture(folder + "green_scan.png", {397, barTop, 42, 4});
        }
        addRegion({188, 40, 180, 286}, [this] { useDoor(); });
        addRegion({390, 92, 56, 48}, say("I always thought Dov was paranoid. This pretty much confirms it."));
        addRegion({390, 140, 56, 56}, [this] {
            // The first call makes the action, and the second pair of brackets runs it.
            if (game.events.isTriggered(doorOpened)) return say("I can't believe I did that")();
            const Item* item = game.inventory.getSelectedItem();
            startScanning(item ? item->name : "");
        });
        addBackButton("game.mansion.stairs");
    }

    void useDoor() {
        if (!game.events.isTriggered(doorOpened)) {
            game.stage.play(game.stage.doorLockedSound);
            return say("This door is locked")();
        }
        game.stage.play(game.stage.doorSound);
        // Until the arrival has been recorded, the door leads to the arrival scene with a longer
        // fade; afterwards it goes straight to the bedroom.
        if (game.events.isTriggered("mansion.bedroom_arrived")) return game.flow.gotoGameScene("game.mansion.bedroom");
        game.flow.gotoGameScene("game.mansion.bedroom_arrive1", Effect::fade, 2600);
    }

    /// Holds the item's name, not the briefcase's icon of it, which closing the briefcase takes away.
    void startScanning(const std::string& item) {
        constexpr double fadeTime = 400;
        constexpr double sweepTime = 1200;
        if (_isScanning) return;
        _isScanning = true;
        _greenScan->y = barTop;
        _greenScan->alpha = 0;
        _greenScan->isVisible = true;
        // The steps are written last to first because each one captures a copy of its successor.
        // They run as fade in, down, up and fade out, 400 + 1200 + 1200 + 400 = 3200 ms, before
        // the result shows. The item was fixed at the tap, so selecting another one meanwhile
        // changes nothing.
        const auto finish = [this, item] {
            _greenScan->isVisible = false;
            _isScanning = false;
            showResult(item);
        };
        const auto fadeOut = [this, finish] {
            timeline.tween(_greenScan, {.alpha = 0, .time = fadeTime, .onComplete = finish});
        };
        const auto up = [this, fadeOut] {
            timeline.tween(_greenScan, {.y = barTop, .time = sweepTime, .onComplete = fadeOut});
        };
        const auto down = [this, up] {
            timeline.tween(_greenScan, {.y = barBottom, .time = sweepTime, .onComplete = up});
        };
        timeline.tween(_greenScan, {.alpha = 1, .time = fadeTime, .onComplete = down});
    }

    void showResult(const std::string& item) {
        if (item != "Finger") {
            // The red light stays on after a failure, through further attempts, until the right
            // item puts it out.
            _redLight->isVisible = true;
            return say("This won't work")();
        }
        _redLight->isVisible = false;
        _greenLight->isVisible = true;
        game.events.trigger(doorOpened);
        game.inventory.discard("Finger");
    }

    Ref<Picture> _greenLight;
    Ref<Picture> _redLight;
    Ref<Picture> _greenScan;
    bool _isScanning = false;
};

const RegisterScene<MansionStairsDoor> registered{"scene.game.mansion.stairs_door"};

}
}
