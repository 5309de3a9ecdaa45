/*
 * Scripts a call of three passages in a row, which the general Dialog code plays. The questions
 * carry no reply of their own: what Dov answers is the opening text of the passage they lead to.
 * The new place goes on the map one step before the end, as the player asks what happened.
 */
#include "game/chat/dialog.h"
#include "game/game.h"
#include "game/maps/maps.h"

namespace nightfolio {
namespace {

/// Dov calls the studio and sends the detective to Zorizov's house.
class Studio final : public Dialog {
    using Dialog::Dialog;

    static constexpr double noticeDelay = 2000;

    void dialogCreated() override {
        character = "ray";
        backButton = BackButton::never;
        useStrings("Dialog.Dov.Studio.");
        // The four openings differ in wording only: each leads to the same passage and so meets
        // Where.REPLY.
        const auto where = [this](const char* key) { return question(key).inGroup("where").leadingTo("where"); };
        addPassage({.name = "start",
                    .text = {line("Greeting")},
                    .questions = {where("Where.1"), where("Where.2"), where("Where.3"), where("Where.4")}});
        addPassage({.name = "where",
                    .text = {line("Where.REPLY")},
                    .questions = {question("Happened").leadingTo("happened").whenAsked([this] {
                        game.maps.addKnownPlace("zorizov", noticeDelay);
                    })}});
        addPassage({.name = "happened", .text = {line("Happened.REPLY")}, .questions = {question("OK").unanswered()}});
    }
};

const RegisterDialog<Studio> registered{"dialog.ray.studio"};

}
}
