/*
 * Supplies the password scene with a stored text, a test for it and what follows a correct answer.
 */
#include "game/location/password_scene.h"

namespace nightfolio {
namespace {

struct Typed {
    std::string cubiclesPassword;

    void fields(Fields& field) { PasswordScene::passwordField(field, "cubiclesPassword", cubiclesPassword); }
};

/// The lock on Devove's computer. The word counts only once the fortune teller has spoken it.
class CubiclesComputerPassword final : public PasswordScene {
    using PasswordScene::PasswordScene;

    void onCreate() override {
        addPasswordLock();
        addBackButton("game.office.cubicles_computer");
    }

    // Hands out a reference into the game's record, so the typed text is kept there and not in the
    // scene.
    std::string& password() override { return game.edit<Typed>().cubiclesPassword; }

    bool isAccepted(const std::string& text) const override {
        // The right word is refused until the office level is finished. The comparison is exact,
        // so lower case letters fail.
        return game.innergame.hasFinishedLevel("office") && text == "MIRAX";
    }

    void onUnlock() override {
        // Finished before the change of scene, because the monitor reads the puzzle while it is
        // being built.
        game.puzzles.finish("cubicles.computer");
        game.flow.gotoGameScene("game.office.cubicles_computer");
    }
};

const RegisterScene<CubiclesComputerPassword> registered{"scene.game.office.cubicles_computer_pwd"};

}
}
