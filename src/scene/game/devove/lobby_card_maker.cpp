/*
 * Lets the player set three digits, print them on a keycard and take it. Presses change the digits
 * in the game state, and showDigits copies them to the windows. pressOk starts a print,
 * generateKeyCard fixes the number and slides the card up, and takeCard stores that number for the
 * reader at the apartment's door. Two visibilities double as state: the pressed OK button means a
 * print is running, and the card means one is waiting.
 */
#include "game/location/location_scene.h"
#include "game/ui/ui.h"
#include "lib/fontbox/text_box.h"
#include "scene/game/devove/card_digits.h"

namespace nightfolio {
namespace {

constexpr Box cardInSlot{356, 220, 52, 36};

/// The keycard maker, which prints whatever its three windows show.
class DevoveCardMaker final : public LocationScene {
    using LocationScene::LocationScene;

    void onCreate() override {
        constexpr Box okButton{195, 222, 80, 50};
        _isSliding = false;
        addBackground("assets/images/game/devove/lobby/card_maker/background.jpg");
        addRegion(okButton, [this] { pressOk(); });
        for (int column = 0; column < CardDigits::count; ++column) addColumn(column);
        showDigits();
        _okPressed = addHiddenPicture("assets/images/game/devove/lobby/card_maker/ok_button.png", okButton);
        _card = addHiddenPicture("assets/images/game/devove/lobby/card_maker/keycard.png", cardInSlot);
        _card->onTap([this] { takeCard(); });
        // Must be added after the card in order to cover it. The mask spans y 220 to 258 and the
        // card lies at 220 to 256, so the card comes into view as it rises to y 184.
        addPicture("assets/images/game/devove/lobby/card_maker/key_mask.jpg", {352, 220, 60, 38});
        addBackButton("game.devove.lobby_counter");
    }

    void onWillEnter() override {
        loadSound("buzz", "assets/sounds/game/buzzer.mp3");
        loadSound("print", "assets/sounds/game/devove/print.mp3");
        loadSound("button", "assets/sounds/game/office/single_key.mp3");
    }

    void addColumn(int column) {
        // The windows start at x 165, 215 and 265, and each button's region begins 3 to the left
        // of its window.
        const double left = 165 + 50 * column;
        addRegion({left - 3, 118, 46, 46}, [this, column] { pressButton(column); });
        _windows[column] = addToScene(game.ui.newTextBox({.set_name = "Standard",
                                                          .x = left,
                                                          .y = 174,
                                                          .width = 40,
                                                          .height = 29,
                                                          .size = 14,
                                                          .color = white,
                                                          .align = TextAlign::center}));
    }

    // Builds a fresh object from the game state on each call, so a change is lost unless it is
    // written back, as pressButton does with saved().
    CardDigits digits() const { return CardDigits(game.state.get(cardDigitsKey)); }
    bool isPrinting() const { return _okPressed->isVisible; }

    void showDigits() {
        const std::string number = digits().text();
        for (int column = 0; column < CardDigits::count; ++column) _windows[column]->setText(number.substr(column, 1));
    }

    void pressButton(int button) {
        if (isPrinting()) return;
        playSound("button");
        CardDigits numbers = digits();
        numbers.press(button);
        game.state.set(cardDigitsKey, numbers.saved());
        showDigits();
        if (CardDigits::draggedAlongBy(button)) reactToError();
    }

    void reactToError() {
        if (game.events.trigger("devove.maker.reaction1")) {
            // The second remark gets its turn on a later press, once trigger no longer returns
            // true for the first.
            game.hud.showCaption("Huh? Is this thing broken?");
        } else if (game.events.trigger("devove.maker.reaction2")) {
            game.hud.showCaption("Yeah, it's changing more than one digit at a time.");
        }
    }

    void pressOk() {
        constexpr double printTime = 2000;
        if (isPrinting()) return;
        // A card left in the slot blocks the next print: the machine buzzes, and the return below
        // stops there.
        playSound(_card->isVisible ? "buzz" : "print");
        if (_card->isVisible) return;
        _okPressed->isVisible = true;
        timeline.after(printTime, [this] { generateKeyCard(); });
    }

    void generateKeyCard() {
        constexpr double slideTime = 800;
        _okPressed->isVisible = false;
        // Keeps the number as printed. The digits can be changed again while the card waits, and a
        // card printed as 567 must stay 567.
        _generatedKeyNumber = digits().text();
        playSound("print");
        // The last card's slide left the picture raised at y 184, so it has to go back into the
        // slot before it shows again.
        _card->y = cardInSlot.y;
        _card->isVisible = true;
        _isSliding = true;
        timeline.tween(_card, {.y = cardInSlot.y - cardInSlot.height, .time = slideTime, .onComplete = [this] {
                                   _isSliding = false;
                               }});
    }

    void takeCard() {
        // The card can be taken only once its slide has ended.
        if (_isSliding) return;
        _card->isVisible = false;
        // The old card goes first, so the new one replaces it, just as takenCardKey holds a single
        // number. That number is stored before the new card is picked up.
        game.inventory.discard("Devove.Keycard");
        game.state.set(takenCardKey, _generatedKeyNumber);
        game.inventory.openAndPickUp("Devove.Keycard");
    }

    std::array<Ref<TextBox>, CardDigits::count> _windows;
    Ref<Picture> _okPressed;
    Ref<Picture> _card;
    std::string _generatedKeyNumber;
    bool _isSliding = false;
};

const RegisterScene<DevoveCardMaker> registered{"scene.game.devove.lobby_card_maker"};

}
}
