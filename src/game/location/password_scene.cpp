/*
 * Draws a prompt and a keyboard of pictures, and edits the subclass's password in place, so what
 * is typed lands in the saved record at once. Each key press goes through addKey's handler, which
 * clicks, clears the refusal and then types, deletes or checks. addPasswordLock must have run
 * before any of this works, since it loads the sounds and makes the labels that the handlers use.
 */
#include "game/location/password_scene.h"

#include "game/ui/ui.h"
#include "lib/fontbox/text_box.h"

namespace nightfolio {
namespace {

const std::string folder = "assets/images/game/office/cubicles/computer/";
constexpr size_t mostLetters = 9;

struct KeyRow {
    std::string_view letters;
    double y;
    double pitch;
};
constexpr KeyRow keyRows[]{{"qwertyuiop", 191, 37}, {"asdfghjkl", 230, 39}, {"zxcvbnm", 269, 41}};

}

std::string keyPicture(const std::string& key) {
    return folder + "keys/" + key + ".png";
}

// Mirrors addInput: capitals only, and no more than nine. An empty text passes, as all_of holds
// for no letters.
void PasswordScene::passwordField(Fields& field, const char* key, std::string& text) {
    field(key, text);
    const bool isCapitals = std::ranges::all_of(text, [](char letter) { return letter >= 'A' && letter <= 'Z'; });
    field.check(isCapitals && text.size() <= mostLetters, std::string(key) + " cannot have been typed");
}

void PasswordScene::addPasswordLock() {
    loadSound("key", "assets/sounds/game/office/single_key.mp3");
    loadSound("refusal", "assets/sounds/game/office/wrong_password.mp3");
    addPicture(folder + "blue_background.jpg", {0, 0, 570, 180});
    addPrompt();
    addKeyboard();
}

void PasswordScene::addPrompt() {
    _promptLayer = add<DisplayGroup>();
    _promptLayer->add<Picture>(folder + "white_space.jpg", Box{286, 57, 191, 50});
    const auto addText = [this](const std::string& text, const Box& box, double size, Color color) {
        const auto label = game.ui.newTextBox({"Password", text, box.x, box.y, box.width, box.height, size, color});
        _promptLayer->insert(label);
        return label;
    };
    addText("PASSWORD:", {118, 68, 390, 108}, 26, white);
    // Starts with the text already in the record, so a half-typed password shows again.
    _passwordTextBox = addText(password(), {300, 68, 180, 50}, 26, black);
    _invalidPasswordLabel = addText("invalid password", {155, 134, 180, 50}, 18, {1, 0.25, 0.3});
    _invalidPasswordLabel->isVisible = false;
}

// Rows share the left edge 68 and differ in pitch. The last key of the middle row starts at 68 + 8
// * 39 = 380 and ends at 413, just short of "delete" at 414, so a wider pitch there would overlap
// it.
void PasswordScene::addKeyboard() {
    for (const KeyRow& row : keyRows) {
        Box box{68, row.y, 33, 33};
        for (const char letter : row.letters) {
            addKey({letter}, box, [this, letter] { addInput(letter); });
            box.x += row.pitch;
        }
    }
    addKey("delete", {414, 230, 41, 41}, [this] { backSpace(); });
    addKey("enter", {353, 269, 43, 57}, [this] { checkPassword(); });
}

void PasswordScene::addKey(const std::string& key, const Box& box, Action action) {
    addPicture(keyPicture(key), box)->onPress([this, action = std::move(action)] {
        playSound("key");
        // Cleared before the action, because "enter" may show the label again.
        _invalidPasswordLabel->isVisible = false;
        action();
    });
}

void PasswordScene::addInput(char letter) {
    // A tenth letter is ignored. Letters are stored as capitals, which passwordField demands.
    if (password().size() < mostLetters) password() += static_cast<char>(std::toupper(letter));
    _passwordTextBox->setText(password());
}

void PasswordScene::backSpace() {
    if (!password().empty()) password().pop_back();
    _passwordTextBox->setText(password());
}

// A refused text stays in the field, to be corrected with "delete".
void PasswordScene::checkPassword() {
    if (!isAccepted(password())) {
        _invalidPasswordLabel->isVisible = true;
        playSound("refusal");
        return;
    }
    _promptLayer->isVisible = false;
    game.stage.playSuccessSound();
    onUnlock();
}

}
