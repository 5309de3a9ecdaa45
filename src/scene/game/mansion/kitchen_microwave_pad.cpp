/*
 * Turns touches on twelve key boxes into a string of digits kept in the game's record, so the
 * digits outlive the scene. Each touch passes through onKeyTouch, which adds a digit, clears the
 * string or has it checked. A right entry triggers "mansion.micro_open", which the microwave scene
 * reads to show itself open.
 */
#include <array>

#include "game/location/location_scene.h"
#include "game/ui/ui.h"
#include "lib/fontbox/text_box.h"

namespace nightfolio {
namespace {

const std::string folder = "assets/images/game/mansion/kitchen/microwave/";
// Kept as text because the leading zero counts: 9948 does not match.
const std::string microwaveCode = "09948";
constexpr size_t mostDigits = 5;

/// What has been typed on the keypad, kept with the game.
struct MicrowaveTyped {
    std::string mansionMicroNumber;

    void fields(Fields& field) {
        field("mansionMicroNumber", mansionMicroNumber);
        const bool isDigits = std::ranges::all_of(mansionMicroNumber, [](char c) { return c >= '0' && c <= '9'; });
        // Accepts just what the keys can produce. The empty string passes too, as all_of is true
        // for an empty range, and that is the state after "clear" or a wrong entry.
        field.check(isDigits && mansionMicroNumber.size() <= mostDigits, "mansionMicroNumber cannot have been typed");
    }
};

struct Key {
    const char* keyId;
    Box box;
};

constexpr std::array<Key, 12> keypadKeys{{
    {"1", {145, 160, 40, 35}},
    {"2", {217, 160, 40, 35}},
    {"3", {288, 160, 40, 35}},
    {"4", {145, 205, 40, 35}},
    {"5", {217, 205, 40, 35}},
    {"6", {288, 205, 40, 35}},
    {"7", {145, 250, 40, 35}},
    {"8", {217, 250, 40, 35}},
    {"9", {288, 250, 40, 35}},
    {"0", {217, 290, 40, 35}},
    {"start", {388, 202, 50, 48}},
    {"clear", {388, 272, 50, 48}},
}};

/// The microwave's keypad. The code counts only once the lamp has shown it, so it cannot be guessed ahead.
class MansionKitchenMicrowavePad final : public LocationScene {
    using LocationScene::LocationScene;

    void onCreate() override {
        addBackground(folder + "pad.jpg");
        loadSound("key", "assets/sounds/game/office/single_key.mp3");
        loadSound("error", "assets/sounds/game/office/wrong_password.mp3");
        for (const Key& key : keypadKeys) {
            const auto region = addToScene(game.ui.newTouchRegion(key.box));
            // The captured reference outlives the loop because it points into keypadKeys, which
            // has static storage.
            region->onTouch([this, &key](const TouchEvent& touch) {
                if (touch.isDown()) onKeyTouch(key);
                return true;
            });
        }
        _display = addToScene(game.ui.newTextBox({.set_name = "Standard",
                                                  .text = typed(),
                                                  .x = 211,
                                                  .y = 42,
                                                  .width = 100,
                                                  .height = 100,
                                                  .size = 36,
                                                  .color = Color{1, 1, 1},
                                                  .align = TextAlign::left}));
        addBackButton("game.mansion.kitchen_microwave");
    }

    const std::string& typed() const { return game.record<MicrowaveTyped>().mansionMicroNumber; }

    void setTyped(const std::string& digits) {
        game.edit<MicrowaveTyped>().mansionMicroNumber = digits;
        setMicroText(digits);
    }

    void onKeyTouch(const Key& key) {
        const std::string id = key.keyId;
        playSound("key");
        if (id == "start") {
            checkValue();
        } else if (id == "clear") {
            setTyped("");
        } else if (typed().size() < mostDigits) {
            // A sixth digit is dropped, not shifted in: with 12345 typed, pressing 6 leaves 12345,
            // though the key still sounds and flashes.
            setTyped(typed() + id);
        }
        flashKey(key.box);
    }

    void checkValue() {
        // Both conditions must hold. The right digits with the lamp not yet discarded end in the
        // same error as wrong ones.
        if (game.inventory.hasDiscardedItem("Mansion.Lamp") && typed() == microwaveCode) {
            setMicroText("GOOD");
            game.events.trigger("mansion.micro_open");
            game.stage.playSuccessSound();
            return game.flow.gotoGameScene("game.mansion.kitchen_microwave");
        }
        playSound("error");
        // Empties the record without setTyped, which would also blank the display. The next digit
        // therefore starts a new entry and replaces the word: after WRONG!, pressing 7 shows 7.
        game.edit<MicrowaveTyped>().mansionMicroNumber.clear();
        setMicroText("WRONG!");
    }

    void setMicroText(const std::string& text) { _display->setText(text); }

    void flashKey(const Box& box) {
        constexpr double flashTime = 500;
        // The field holds one flash at a time, so the earlier picture has to go before its
        // reference is overwritten.
        _flash.remove();
        _flash = addPicture(folder + "over_pad.png", box);
        timeline.tween(_flash, {.alpha = 0, .time = flashTime, .onComplete = [this] { _flash.remove(); }});
    }

    Ref<TextBox> _display;
    Ref<Picture> _flash;
};

const RegisterScene<MansionKitchenMicrowavePad> registered{"scene.game.mansion.kitchen_microwave_pad"};

}
}
