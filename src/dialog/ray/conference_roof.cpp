/*
 * Asks the detective for his conclusion and gives a different rebuff to each of three replies. The
 * choice has no further effect here: no reply leads to another passage or records an event.
 */
#include "game/chat/dialog.h"

namespace nightfolio {
namespace {

/// Dov wants a name, and likes none of the answers.
class ConferenceRoof final : public Dialog {
    using Dialog::Dialog;

    void dialogCreated() override {
        character = "ray";
        backButton = BackButton::atEnd;
        // The replies share the group q1 because they are competing answers to one question. Each
        // has a short label for the choice and a longer sentence that is spoken, so a change to
        // one usually needs a look at the other.
        addPassage({.name = "start",
                    .text = {"Well? Nobody can hear us up here. What do you know?"},
                    .questions = {
                        Question("It's Zir Davad. He has a grudge, a block of your shares and a new face.")
                            .labelled("Zir Davad is your man.")
                            .inGroup("q1")
                            .answeredBy({"A new face? So he could be anybody! I paid you for that?"}),
                        Question("I know you squeezed those men until one of them broke. You built this killer, Dov.")
                            .labelled("You brought this on yourself.")
                            .inGroup("q1")
                            .answeredBy({"I hired a detective, not a conscience! That comes out of your fee."}),
                        Question("I have pieces. It's too soon to put a name to them.")
                            .labelled("It's too soon to say.")
                            .inGroup("q1")
                            .answeredBy({"Too soon? Four funerals! Who are you waiting for, me?"}),
                    }});
    }
};

const RegisterDialog<ConferenceRoof> registered{"dialog.ray.conference_roof"};

}
}
