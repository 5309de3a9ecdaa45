/*
 * Greets the detective, then sends him on to the hallway or lets him leave. An event raised when
 * the conversation is dismissed decides which greeting the next one opens with.
 */
#include "dialog/others/gatekeeper.h"
#include "game/game.h"

namespace nightfolio {
namespace {

/// The police station's receptionist, on the way to Zevedo.
class StationAttendant final : public Gatekeeper {
    using Gatekeeper::Gatekeeper;

    static constexpr const char* met = "station.attendant";

    void dialogCreated() override {
        character = "police_girl";
        useStrings("Dialog.Police.Attendant.");
        addPassage({.name = "start",
                    .questions = {question("Zevedo").named("zevedo2").leadingTo("zevedo2"), wantNothing()},
                    .onBuild = [this](PassageBuilder& passage) {
                        // The choice is made while the passage is built, so it reflects earlier
                        // visits and not the current one.
                        passage.setText(line(game.events.isTriggered(met) ? "Greeting2" : "Greeting1"));
                    }});
        addPassage(
            {.name = "zevedo2", .text = {line("Zevedo.REPLY1")}, .questions = {answered("Thanks").whenAsked([this] {
                                                                     goAfter(partingTime, "game.station.hallway");
                                                                 })}});
    }

    void dialogDismissed() override {
        game.events.trigger(met);
        // This override replaces the base one, so the base must be called here or the conversation
        // would no longer be reset.
        Gatekeeper::dialogDismissed();
    }
};

const RegisterDialog<StationAttendant> registered{"dialog.others.station_attendant"};

}
}
