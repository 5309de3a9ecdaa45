/*
 * Offers one question with a literal answer, so the dialog scene can be tried without string keys,
 * events or a further passage.
 */
#include "game/chat/dialog.h"

namespace nightfolio {
namespace {

/// The test room's conversation, for trying the dialog scene.
class Pellam final : public Dialog {
    using Dialog::Dialog;

    void dialogCreated() override {
        character = "journalist";
        backgroundFile = "assets/images/game/setting1.jpg";
        addPassage({.name = "start",
                    .text = {"Pellam, Evening Courier. You're not supposed to be back here, are you?"},
                    .questions = {
                        Question("Neither are you.").answeredBy({"Then we never met. Mind the door, it screams."})}});
    }

    // Resetting on dismissal lets the same question be tried again on the next visit.
    void dialogDismissed() override { reset(); }
};

const RegisterDialog<Pellam> registered{"dialog.pellam"};

}
}
