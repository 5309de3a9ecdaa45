/*
 * Sends a request to see Razadu to one of three receptions, chosen from two events: the badge
 * shown here and the door locked at the end of Razadu's own conversation. Without the badge the
 * player can try excuses or claim to be police, and a successful claim joins the path that ends in
 * the hallway.
 */
#include "dialog/others/gatekeeper.h"
#include "game/game.h"

namespace nightfolio {
namespace {

/// Razadu's secretary, who lets only a badge past her.
class RivalsAttendant final : public Gatekeeper {
    using Gatekeeper::Gatekeeper;

    static constexpr const char* shownBadge = "rivals_attendant.shownBadge";
    static constexpr double farewellTime = 600;

    void dialogCreated() override {
        character = "rival_secretary";
        useStrings("Dialog.Rivals.Attendant.");
        addPassage({.name = "start", .onBuild = [this](PassageBuilder& passage) {
                        passage.setText(greeting(shownBadge));
                        // The same call supplies name and target, so each reception has its own
                        // question.
                        passage.addQuestion(question("Razadu").named(reception()).leadingTo(reception()));
                    }});
        addPassage(
            {.name = "razadu1",
             .text = {line("Razadu.REPLY")},
             .questions = {answered("NoAppt").inGroup("appointment"), answered("YesAppt").inGroup("appointment")},
             .onBuild = [this](PassageBuilder& passage) {
                 passage.addQuestion(claimToBePolice("Police", shownBadge, "razadu2"));
             }});
        addPassage(
            {.name = "razadu2", .text = {line("Police2.REPLY")}, .questions = {answered("Thanks").whenAnswered([this] {
                                                                     goAfter(farewellTime, "game.rivals.hallway");
                                                                 })}});
        // Reached once Razadu's door is locked, this reply offers no question and no way to the
        // hallway.
        addPassage({.name = "razadu3", .text = {line("Razadu3.REPLY")}});
    }

    /// The passage that asking for Razadu leads to.
    const char* reception() const {
        // The badge comes first: a locked door with no badge shown still gives razadu1, and
        // razadu3 needs both events.
        if (!game.events.isTriggered(shownBadge)) return "razadu1";
        return game.events.isTriggered("rivals.razadu.doorLocked") ? "razadu3" : "razadu2";
    }
};

const RegisterDialog<RivalsAttendant> registered{"dialog.others.rivals_attendant"};

}
}
