/*
 * Lets the player question Razadu by topic and then moves him out of the office. The passage
 * notmet is the hub: company and davad return to it, and it leads on to storage and the end. The
 * last thanks starts the departure, which also records the event that changes how Razadu's
 * secretary receives the detective.
 */
#include "game/chat/dialog.h"
#include "game/flow.h"
#include "game/game.h"
#include "game/stage/stage.h"
#include "game/ui/ui.h"

namespace nightfolio {
namespace {

/// Razadu Zidi in his office, whose door is locked for good afterwards.
class ZidiOffice final : public Dialog {
    using Dialog::Dialog;

    // The first time is the wait before the move begins; the second is handed to the fade itself.
    static constexpr double farewellTime = 1500;
    static constexpr double leavingTime = 5000;
    static constexpr const char* door = "game.rivals.door";

    void dialogCreated() override {
        character = "razadu";
        useStrings("Dialog.Rivals.Razadu.");
        addPassage({.name = "start",
                    .text = {line("Greeting1")},
                    .questions = {question("NotMet").named("notmet").leadingTo("notmet")}});
        // Two of the topics open passages of their own, while Dov is answered on the spot.
        addPassage({.name = "notmet",
                    .nextPassage = "storage",
                    .text = {line("NotMet.REPLY")},
                    .questions = {question("Company").leadingTo("company"), answered("Dov"),
                                  question("Davad").leadingTo("davad")}});
        addPassage(
            {.name = "company",
             .nextPassage = "notmet",
             .text = {line("Company.REPLY")},
             .questions = {answered("Company.Outsourcing"), answered("Company.Apps"), answered("Company.Games")}});
        addPassage({.name = "davad",
                    .nextPassage = "notmet",
                    .text = {line("Davad.REPLY")},
                    .questions = {answered("Davad.Work"), answered("Davad.Sorry"), answered("Davad.Capable")}});
        addPassage({.name = "storage", .questions = {question("Storage").leadingTo("end")}});
        addPassage({.name = "end", .text = {line("Storage.REPLY")}, .questions = {answered("Thanks").whenAsked([this] {
                                                                        leave();
                                                                    })}});
    }

    void leave() {
        // The secretary's reception() reads this event and, once the badge has been shown, answers
        // with razadu3 instead of razadu2.
        game.events.trigger("rivals.razadu.doorLocked");
        // The door becomes the current scene at once, although the sound and the visible move wait
        // for farewellTime. The constant door serves both calls, so the two cannot name different
        // scenes.
        game.flow.setCurrentGameScene(door);
        game.ui.timeline.after(farewellTime, [&game = game] {
            game.stage.play(game.stage.doorSound);
            game.flow.gotoGameScene(door, Effect::fade, leavingTime);
        });
    }
};

const RegisterDialog<ZidiOffice> registered{"dialog.others.zidi_office"};

}
}
