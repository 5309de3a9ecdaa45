#pragma once

#include "game/location/location_scene.h"

namespace nightfolio {

class TextBox;

/// A lock screen over an on-screen keyboard. A scene's `onCreate` calls `addPasswordLock` and adds its back button.
class PasswordScene : public LocationScene {
public:
    using LocationScene::LocationScene;

    /// Lists a record's typed text, and refuses one that the keyboard could not have typed.
    static void passwordField(Fields& field, const char* key, std::string& text);

protected:
    /// The text typed so far, in the saved record.
    virtual std::string& password() = 0;
    virtual bool isAccepted(const std::string& text) const = 0;
    /// After the success sound has begun.
    virtual void onUnlock() = 0;

    void addPasswordLock();
    bool showsHud() const override { return false; }

private:
    void addPrompt();
    void addKeyboard();
    void addKey(const std::string& key, const Box& box, Action action);
    void addInput(char letter);
    void backSpace();
    void checkPassword();

    Ref<DisplayGroup> _promptLayer;
    Ref<TextBox> _passwordTextBox;
    Ref<TextBox> _invalidPasswordLabel;
};

/// The picture of a key: a lower-case letter, "delete" or "enter".
std::string keyPicture(const std::string& key);

}
