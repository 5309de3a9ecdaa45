#pragma once

#include "scene/cellphone/phone_scene.h"

namespace nightfolio {

/// A screen of the message app. Entering any of them counts as reading the unread message.
class MessageScene : public PhoneScene {
public:
    using PhoneScene::PhoneScene;

protected:
    static constexpr Color ink{0.75, 1, 1};

    void onEnter() override { game.phone.pickUp(); }

    void addPage(const std::string& title) {
        addBackground(image("sms/background.jpg"));
        addText(title, {65, 25, 300, 25}, 9, ink);
    }
    void addBody(const std::string& text, double top = 75) { addText(text, {67, top, 350, 400}, 11, ink); }

    /// The one that the screen was opened with, or else the unread one.
    SMS message() const {
        if (const auto* given = params<SMS>()) return *given;
        require(game.phone.hasIncomingSMS(), "There is no message to show");
        return *game.phone.getIncomingSMS();
    }
};

}
