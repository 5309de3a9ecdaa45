/*
 * Scripts a short meeting in which both openings lead to the same explanation. Two follow-ups can
 * then be asked in either order before the talk turns to the house. The last question puts the
 * station on the map.
 */
#include "game/chat/dialog.h"
#include "game/game.h"
#include "game/maps/maps.h"

namespace nightfolio {
namespace {

/// Zevedo in front of Zorizov's garage, who asks the detective to the station.
class Zorizov final : public Dialog {
    using Dialog::Dialog;

    static constexpr double noticeDelay = 2000;

    void dialogCreated() override {
        character = "zevedo";
        backButton = BackButton::atEnd;
        useStrings("Dialog.Zevedo.Zorizov.");
        addPassage({.name = "start",
                    .text = {line("Greeting")},
                    .questions = {question("What").leadingTo("what"), Question("Why should I?").leadingTo("what")}});
        addPassage({.name = "what",
                    .nextPassage = "what.done",
                    .text = {line("What.REPLY")},
                    .questions = {answered("Zorizov"), answered("Statue")}});
        addPassage({.name = "what.done", .questions = {question("House").leadingTo("house")}});
        // whenAsked acts as the line is picked, before OK.REPLY is played, so adding the station
        // does not wait for the reply to end.
        addPassage({.name = "house", .text = {line("House.REPLY")}, .questions = {answered("OK").whenAsked([this] {
                                                                        game.maps.addKnownPlace("station", noticeDelay);
                                                                    })}});
    }
};

const RegisterDialog<Zorizov> registered{"dialog.zevedo.zorizov"};

}
}
