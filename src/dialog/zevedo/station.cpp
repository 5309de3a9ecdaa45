/*
 * Runs an interview as a line of passages, most of which name their successor in nextPassage and
 * not in the question. Three rounds of grouped alternatives come first, then the murders, then the
 * way out. The last question triggers an event, and dialogInitiated looks for it to send a later
 * visit straight to the closing passage.
 */
#include "game/chat/dialog.h"
#include "game/game.h"

namespace nightfolio {
namespace {

/// Zevedo at his desk. The thermostat waits until he has been heard out.
class Station final : public Dialog {
    using Dialog::Dialog;

    static constexpr const char* doneEvent = "dialogs.zevedo.station.done";

    void dialogCreated() override {
        character = "zevedo";
        backButton = BackButton::atEnd;
        useStrings("Dialog.Zevedo.Station.");
        addPassage({.name = "start",
                    .nextPassage = "whatnext",
                    .text = {line("Greeting")},
                    .questions = oneOf("assessment", {question("Assessment1"), question("Assessment2"),
                                                      question("Assessment3"), question("Assessment4")})});
        addPassage({.name = "whatnext",
                    .nextPassage = "suspect",
                    .text = {line("Assessment.REPLY")},
                    .questions = oneOf("whatnext", {question("WhatNext1"), question("WhatNext2"), question("WhatNext3"),
                                                    question("WhatNext4")})});
        addPassage({.name = "suspect",
                    .nextPassage = "murder",
                    .text = {line("WhatNext.REPLY")},
                    .questions = oneOf("suspect", {answered("SuspectRay"), answered("SuspectDavad"),
                                                   answered("SuspectOfficer"), answered("SuspectNone")})});
        // There is no group here, so asking about one murder leaves the other two open. The
        // passage gives way to murder.done when none of them is active.
        addPassage({.name = "murder",
                    .nextPassage = "murder.done",
                    .questions = {answered("DevoveMurder"), answered("VazoMurder"), answered("ZorizovMurder")}});
        addPassage({.name = "murder.done", .questions = {question("AnySuspects").leadingTo("suspects?")}});
        addPassage({.name = "suspects?",
                    .text = {line("AnySuspects.REPLY")},
                    .questions = {answered("ExcuseMe").whenAsked([this] { game.events.trigger(doneEvent); })}});
        addPassage({.name = "done", .text = {line("Greeting2")}});
    }

    void dialogInitiated() override {
        // This runs before start(), which resumes at the saved passage, and gotoPassage has just
        // made that "done".
        if (game.events.isTriggered(doneEvent)) gotoPassage("done");
    }

    // Asking one closes them all, as completeAsking does for the group of a question without a
    // next passage. After Assessment3 all four are inactive, "start" has nothing left to ask, and
    // "whatnext" opens. With leadingTo on a question, its group would stay open.
    static std::vector<Question> oneOf(const std::string& group, std::vector<Question> questions) {
        for (Question& question : questions) question.group = group;
        return questions;
    }
};

const RegisterDialog<Station> registered{"dialog.zevedo.station"};

}
}
