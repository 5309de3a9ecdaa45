/*
 * Works the phone for the walkthrough: opening it, starting apps, taking calls and messages, and
 * travelling by taxi. Most routines go through `openPhone`, and apps are started from the home
 * screen, which is reached by backing out of whatever is open. The routines look at the phone's
 * present state before acting, so steps already done are skipped. A static object also registers a
 * taxi route to each place, so that `Player::goTo` can come back here through `travelTo`.
 */
#include "walkthrough/phone.h"

#include "game/dialog/dialog_overlay.h"
#include "game/maps/maps.h"
#include "game/phone/phone.h"
#include "game/ui/ui.h"
#include "walkthrough/routes.h"

namespace nightfolio::walkthrough {
namespace {

constexpr double tabSlideTime = 300;
constexpr int mostBackPresses = 6;

/// Backs out until `isThere` holds.
void backOutUntil(Player& player, const Player::Condition& isThere, const std::string& what) {
    // The condition is judged on a settled screen; later rounds need no call here because
    // `pressBack` settles too.
    player.settle();
    for (int presses = 0; !isThere(); ++presses) {
        // Tested after the condition, so six presses are allowed and only the need for a seventh
        // gives up.
        if (presses == mostBackPresses) player.giveUp(what);
        player.pressBack();
    }
}

void openHomeScreen(Player& player) {
    openPhone(player);
    backOutUntil(
        player, [&] { return player.isIn("cellphone.home"); }, "the phone's home screen");
}

struct RegisterTaxiRoutes {
    RegisterTaxiRoutes() {
        // The lambdas below keep a reference to the place, so the places must outlive the
        // registered routes.
        for (const Place& place : allPlaces()) {
            // Evaluated against the game it is handed, not at registration, so a taxi route opens
            // and closes as the story goes on.
            const Progress isOpen = [&place](const Game& game) {
                return game.record().hasMobilePhone && game.maps.hasKnownPlace(place.key) &&
                       !game.maps.isCurrentPlace(place.key) && game.maps.canFastTravel(place);
            };
            RegisterRoutes{
                {Route::anywhere, place.sceneName, [&place](Player& player) { travelTo(player, place.key); }, isOpen}};
        }
    }
};

// Constructed during static initialisation, so `allPlaces` must already work then.
const RegisterTaxiRoutes taxiRoutes;

}

void openPhone(Player& player) {
    const Phone& phone = player.game().phone;
    backOutUntil(
        player, [&] { return phone.isOpen() || phone.isVisible(); }, "the phone's tab");
    if (phone.isOpen()) return;
    // The tab counts as visible before it has finished sliding in, and a touch needs it in place.
    player.wait(tabSlideTime);
    player.settle();
    // A notice shows the same icon, so the tab is found by its plate.
    player.touchPicture("hud/left_tab.png");
    if (!phone.isOpen()) player.giveUp("the phone to open");
}

void openApp(Player& player, const std::string& app) {
    openHomeScreen(player);
    player.touchPicture("home/" + app + ".png");
}

void putPhoneAway(Player& player) {
    // Leaving is itself an icon on the home screen, so it goes the same way as any app. A closed
    // phone is left alone.
    if (player.game().phone.isOpen()) openApp(player, "back");
}

void answerCall(Player& player, const std::vector<std::string>& preferred) {
    const Phone& phone = player.game().phone;
    // A handset call already under way also ends the wait, and the answer button is then skipped.
    player.watchUntil([&] { return phone.hasIncomingCall() || phone.hasHandsetCall(); }, "the phone to ring");
    openPhone(player);
    if (phone.hasIncomingCall()) player.touchPicture("incoming/answer_button.png");
    if (!phone.hasHandsetCall()) return;
    if (player.game().dialog.isOpen()) player.talk(preferred);
    if (player.isIn("cellphone.active")) player.pressBack();
}

void readMessage(Player& player) {
    const Phone& phone = player.game().phone;
    player.watchUntil([&] { return phone.hasIncomingSMS(); }, "a message");
    // Taken before the phone is opened, while the message is known to be still incoming.
    const auto attachment = phone.getIncomingSMS()->attachment;
    openPhone(player);
    if (attachment) player.touchPicture(attachment->smallFile);
    putPhoneAway(player);
}

void chooseOnMap(Player& player, const std::string& place) {
    constexpr Point pinHead{15, 15};
    if (!player.isIn("cellphone.maps")) openApp(player, "maps");
    player.settle();
    // The marker's position is not where it is touched: an icon at (100, 60) is tapped at (115,
    // 75).
    player.tap(Maps::getPlace(place)->icon.position + pinHead);
}

void travelTo(Player& player, const std::string& place) {
    if (player.game().maps.isCurrentPlace(place)) return;
    chooseOnMap(player, place);
    player.touchPicture("new_game/yes.png");
}

void playTrackingSequence(Player& player) {
    constexpr double tapInterval = 400;
    const auto isDone = [&] { return player.game().events.isTriggered("source.done"); };
    const auto waitsForTaps = [&] {
        return player.isIn("cellphone.source_identity") || player.isIn("cellphone.source_flashes") ||
               player.isIn("cellphone.source_coding");
    };
    // Closing the game during the last flash leaves the event recorded and the flashbacks to be seen again.
    if (isDone() && !waitsForTaps()) return;
    player.watchUntil(waitsForTaps, "the Source to name the detective");
    // The sequence ends by blocking touches, so that is the sign to stop. Up to 100 taps are made,
    // 400 ms apart, which allows about 40 seconds.
    for (int taps = 0; !player.game().ui.isTouchDisabled(); ++taps) {
        if (taps == 100) player.giveUp("the tracking sequence to end");
        player.wait(tapInterval);
        player.tap(Device::canvas.center());
    }
}

}
