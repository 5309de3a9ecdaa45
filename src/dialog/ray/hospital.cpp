/*
 * Gives the detective a short call with one path through it, whose purpose is to put the
 * conference on the map.
 */
#include "game/chat/dialog.h"
#include "game/game.h"
#include "game/maps/maps.h"

namespace nightfolio {
namespace {

/// Dov calls the detective from the hospital to the conference.
class Hospital final : public Dialog {
    using Dialog::Dialog;

    static constexpr double noticeDelay = 1000;

    void dialogCreated() override {
        character = "ray";
        backButton = BackButton::never;
        useStrings("Dialog.Dov.Hospital.");
        addPassage(
            {.name = "start", .text = {line("Greeting")}, .questions = {question("Working").leadingTo("working")}});
        addPassage({.name = "working", .text = {line("Working.REPLY")}, .questions = {answered("OK").whenAsked([this] {
                                                                            // The place is added when the closing OK is asked,
                                                                            // not when Dov first speaks, so the player must go
                                                                            // through both passages. The delay is handed to the
                                                                            // map along with the place.
                                                                            game.maps.addKnownPlace("conference",
                                                                                                    noticeDelay);
                                                                        })}});
    }
};

const RegisterDialog<Hospital> registered{"dialog.ray.hospital"};

}
}
