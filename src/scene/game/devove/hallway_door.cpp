/*
 * Decides whether the player may enter the apartment. Touching the reader with the keycard
 * selected compares the number stored for that card with roomNumber, and lights green or red. The
 * green light's visibility is the lock's state: pushDoor and the skull's region both read it, and
 * a timer ends it.
 */
#include "game/location/location_scene.h"
#include "scene/game/devove/card_digits.h"

namespace nightfolio {
namespace {

/// The apartment's door, whose reader takes only a card with the number that the door bears.
class DevoveHallwayDoor final : public LocationScene {
    using LocationScene::LocationScene;

    static constexpr auto roomNumber = "567";
    static constexpr auto needsCard = "I will need a keycard to open this door.";

    void onCreate() override {
        constexpr Box light{360, 147, 24, 24};
        addBackground("assets/images/game/devove/hallway/door/background.jpg");
        addRegion({217, 38, 136, 284}, [this] { pushDoor(); });
        addRegion({350, 140, 46, 70}, [this] { touchReader(); });
        addPicture("assets/images/game/devove/hallway/door/neutral_light.png", light);
        _redLight = addHiddenPicture("assets/images/game/devove/hallway/door/red_light.png", light);
        _greenLight = addHiddenPicture("assets/images/game/devove/hallway/door/green_light.png", light);
        addCaptions({{{140, 124, 48, 100}, "Blood, and dry. Devove died across town, so whose is this?"}});
        // The skull takes up the middle of the door, so it must not cost the player his moment of green.
        addRegion({250, 128, 60, 72}, [this] {
            if (_greenLight->isVisible) return pushDoor();
            game.hud.showCaption("That skull again. It got here before me, and it looks pleased about it.");
        });
        addBackButton("game.devove.hallway");
    }

    void onEnter() override {
        if (game.events.trigger("devove.door.skull_laugh")) game.stage.play(game.stage.skullLaughSound);
    }

    void pushDoor() {
        if (!_greenLight->isVisible) return say(needsCard)();
        goWithSound(game.stage.doorSound, "game.devove.living")();
    }

    void touchReader() {
        if (game.inventory.hasSelectedItem("Devove.Keycard")) {
            // The number is kept in the game state, apart from the inventory item; the card maker
            // writes it under takenCardKey when the card is taken. A card printed as 566 is
            // refused, as only 567 equals roomNumber.
            takenCardNumber(game.state.get(takenCardKey)) == roomNumber ? acceptCard() : refuseCard();
        } else {
            say(game.inventory.hasSelectedItem("Devove.Fob") ? "Fobs won't open this kind of lock." : needsCard)();
        }
    }

    void acceptCard() {
        constexpr double unlockedTime = 2500;
        // exchange turns the light on and returns what it was before. A touch while it is already
        // green therefore stops here, without a second sound or a second timer.
        if (std::exchange(_greenLight->isVisible, true)) return;
        game.stage.play(game.stage.doorUnlockSound);
        timeline.after(unlockedTime, [this] {
            game.stage.play(game.stage.doorUnlockSound);
            _greenLight->isVisible = false;
        });
    }

    void refuseCard() {
        constexpr double redTime = 1500;
        _redLight->isVisible = true;
        timeline.after(redTime, [this] {
            _redLight->isVisible = false;
            // The player may have left before the timer fires, and the remark belongs to this
            // door.
            if (isOnStage()) game.hud.showCaption("It won't work. Did I select the right room number?");
        });
    }

    Ref<Picture> _redLight;
    Ref<Picture> _greenLight;
};

const RegisterScene<DevoveHallwayDoor> registered{"scene.game.devove.hallway_door"};

}
}
