/*
 * Covers the mornings in the apartment: waking, taking the phone from the table and answering the
 * calls that start a chapter. The two functions that return legs are shared by the runs for
 * chapters one to three.
 */
#include "game/phone/phone.h"
#include "walkthrough/legs.h"
#include "walkthrough/phone.h"

namespace nightfolio::walkthrough {
namespace {

void walkToTable(Player& player) {
    player.watchUntil([&] { return !player.game().state.isSet("story.asleep"); }, "the detective to wake up");
    player.touch({200, 200});
}

Leg getUp(Chapter morning) {
    // A later chapter counts as done whatever has become of the phone. In chapter 2 without it,
    // the first night's leg is done, but the second morning's is not.
    const Progress isUp = [=](const Game& game) {
        return game.record().currentChapter > morning || (game.isChapter(morning) && game.record().hasMobilePhone);
    };
    return {"wake up and take the phone", isUp, [](Player& player) {
                player.goTo("game.apartment.table");
                player.touchPicture("table/phone.png");
            }};
}

Leg takeCall(const std::string& call, const std::vector<std::string>& questions = {}) {
    // Picking up is not enough: while the call is still active the leg isn't done, so a restart in
    // the middle plays it again.
    const Progress isOver = [=](const Game& game) {
        return game.phone.hasPickedUpCall(call) && !game.phone.isActiveCall(call);
    };
    return {"answer the call " + call, isOver, [=](Player& player) {
                answerCall(player, questions);
                putPhoneAway(player);
            }};
}

const RegisterRoutes routes{
    {"game.apartment.room", "game.apartment.table", walkToTable},
    {"game.apartment.table", "game.apartment.room", backButton()},
};

const RegisterLegs firstNight{100, {getUp(Chapter::chapter1), takeCall("ray.hire")}};
const RegisterLegs secondMorning{200, {getUp(Chapter::chapter2), takeCall("zorev.apartment_about_devove")}};
const RegisterLegs thirdMorning{300, {getUp(Chapter::chapter3)}};

}
}
