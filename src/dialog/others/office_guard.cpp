/*
 * Lets the detective in once he has given his name, or lets him walk away. Saying thanks in the
 * second passage unlocks the entrance through an event, and both ways out end in the same delayed
 * close.
 */
#include "dialog/others/gatekeeper.h"
#include "game/game.h"
#include "game/stage/stage.h"

namespace nightfolio {
namespace {

/// The night guard, who unlocks the office building.
class OfficeGuard final : public Gatekeeper {
    using Gatekeeper::Gatekeeper;

    void dialogCreated() override {
        character = "guard";
        // The guard's lines are literal, but "Thanks" and "Nothing" are still keys that need this
        // prefix.
        useStrings("Dialog.Police.Attendant.");
        addPassage({.name = "start",
                    .text = {"We're closed, friend. Have been since nine. What brings you out on a night like this?"},
                    .questions = {Question("George Divavo. Dov Rivaz sent for me.").named("ray").leadingTo("ray"),
                                  wantNothing()}});
        addPassage({.name = "ray",
                    .text = {"The detective. He's in the lobby. I never saw a thing, mind: I was resting my eyes. "
                             "I'll get the door."},
                    .questions = {answered("Thanks").whenAsked([this] { unlockDoor(); })}});
    }

    void unlockDoor() {
        // The sound depends on what trigger returns, while the goodbye follows either way.
        if (game.events.trigger("office.entrance.unlocked")) game.stage.play(game.stage.doorUnlockSound);
        closeSoon();
    }
};

const RegisterDialog<OfficeGuard> registered{"dialog.others.office_guard"};

}
}
