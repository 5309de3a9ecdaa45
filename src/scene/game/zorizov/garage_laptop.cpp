/*
 * Asks for the laptop's password and, once it is accepted, starts the inner game. The typed text
 * lives in a game record, not in the scene, and PasswordScene reaches it through password().
 */
#include "game/location/password_scene.h"

namespace nightfolio {
namespace {

constexpr const char* lockNoticed = "zorizov.laptop_first";

struct ZorizovTyped {
    std::string zorizovPassword;

    void fields(Fields& field) { PasswordScene::passwordField(field, "zorizovPassword", zorizovPassword); }
};

/// The lock on Zorizov's laptop. The last word of the statue's phrase counts only once it has been traced there.
class ZorizovLaptop final : public PasswordScene {
    using PasswordScene::PasswordScene;

    void onCreate() override {
        addPasswordLock();
        addBackButton("game.zorizov.garage");
    }

    void onEnter() override {
        // The event is triggered by the caption's callback, so the remark returns on the next
        // entry if that never ran.
        if (game.events.isTriggered(lockNoticed)) return;
        game.hud.showCaption({.text = "Damn, it's locked.", .callback = [this] { game.events.trigger(lockNoticed); }});
    }

    std::string& password() override { return game.edit<ZorizovTyped>().zorizovPassword; }

    bool isAccepted(const std::string& text) const override {
        // The right word is refused until the statue is solved. The comparison is exact, so "lost"
        // would not match.
        return game.puzzles.hasFinished("zorizov.statue") && text == "LOST";
    }

    void onUnlock() override {
        game.puzzles.finish("zorizov.laptop");
        // Makes the garage the current game scene before the inner game starts, so that it is no
        // longer the lock.
        game.flow.setCurrentGameScene("game.zorizov.garage");
        game.flow.gotoInnerGame("zorizov");
    }
};

const RegisterScene<ZorizovLaptop> registered{"scene.game.zorizov.garage_laptop"};

}
}
