/*
 * Scripts a straight call with one question in each passage, so the player can only go forward.
 * The last question also takes two of Devove's things out of the inventory.
 */
#include "game/chat/dialog.h"
#include "game/game.h"
#include "game/inventory/inventory.h"

namespace nightfolio {
namespace {

/// Zorev calls Devove's apartment with news of Vazo.
class Devove final : public Dialog {
    using Dialog::Dialog;

    void dialogCreated() override {
        character = "zorev";
        backButton = BackButton::never;
        useStrings("Dialog.Zorev.Devove.");
        addPassage(
            {.name = "start", .text = {line("Greeting")}, .questions = {question("BadNews").leadingTo("badnews")}});
        addPassage({.name = "badnews",
                    .text = {line("BadNews.REPLY")},
                    .questions = {question("BetterCheck").leadingTo("bettercheck")}});
        // The question is named so that it is recorded as "ok" and not under its label from the
        // string table. Chat::isQuestionAsked has to be given that same name.
        addPassage(
            {.name = "bettercheck",
             .text = {line("BetterCheck.REPLY")},
             .questions = {question("OK").named("ok").unanswered().whenAsked([this] { leaveDevovesThings(); })}});
    }

    void leaveDevovesThings() {
        game.inventory.discard("Devove.Keycard");
        game.inventory.discard("Devove.Fob");
    }
};

const RegisterDialog<Devove> registered{"dialog.zorev.devove"};

}
}
