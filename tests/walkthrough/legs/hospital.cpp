/*
 * Leads the player through the hospital: past the nurse to the office, to four close-ups there,
 * out again and on to a phone call. What has been seen shapes the routes, for once the four spots
 * are done the office no longer lets the player stay, and the ways to its close-ups are closed.
 * The close-up scenes share the office's name with an underscore and the spot added, which the
 * routes and the moves both build on.
 */
#include "game/phone/phone.h"
#include "walkthrough/legs.h"
#include "walkthrough/phone.h"

namespace nightfolio::walkthrough {
namespace {

constexpr const char* office = "game.hospital.zoriz_office";
constexpr Point officeDoor{285, 200};

// Guards the way from the counter to the office door, so that route is not offered before this
// event.
bool isPastTheNurse(const Game& game) {
    return game.events.isTriggered("knows_zoriz");
}

// Looks up one event for each spot, such as "hospital.zoriz.body" for "body", and wants all four.
// The close-up routes use it turned round.
bool isOfficeExplored(const Game& game) {
    return std::ranges::all_of(std::array{"body", "alarm", "desk", "table"}, [&](const std::string& spot) {
        return game.events.isTriggered("hospital.zoriz." + spot);
    });
}

// Asks only that the call was picked up, so it already holds while the call runs; putting the
// phone away is left to answerDov.
bool hasHeardFromDov(const Game& game) {
    return game.phone.hasPickedUpCall("ray.hospital");
}

void askForDrVore(Player& player) {
    player.talk({"police", "Davad", "Vore", "knock"});
    // A restart may have left the conversation with nothing to ask; closing it sends him to the lobby, and the next
    // visit starts it afresh.
    player.watchUntil([&] { return !player.isIn("game.hospital.lobby_counter"); }, "the nurse to let him go");
}

void closeUp(Player& player, const std::string& spot) {
    player.goTo(std::string(office) + "_" + spot);
    player.settle();
}

/// Entering the office once all is seen sends the detective out by itself.
void leaveOffice(Player& player) {
    if (player.scene().starts_with(std::string(office) + "_"))
        player.pressBack();
    else if (!player.isIn(office)) {
        player.goTo("game.hospital.zoriz_door");
        player.touch(officeDoor);
    }
    player.watchUntilIn("game.hospital.front");
}

void answerDov(Player& player) {
    // A call that is ringing or open is answered on the spot; the front is visited only when there
    // is none.
    if (!player.game().phone.hasIncomingCall() && !player.game().phone.hasActiveCall())
        player.goTo("game.hospital.front");
    answerCall(player);
    putPhoneAway(player);
    player.wait(1500);
}

// Open only until the last of the four spots is seen, because from then on the office cannot be
// used as a stop on the way.
Route toCloseUp(const std::string& spot, Point position) {
    return {office, std::string(office) + "_" + spot, touchAt(position), std::not_fn(isOfficeExplored)};
}

// The lobby is closed from the entrance once "mental.cured" is triggered. Going back from the
// office door leads to the lobby and not to the counter or the hallway.
const RegisterRoutes routes{
    {"game.hospital.front", "game.hospital.entrance", touchAt({285, 200})},
    {"game.hospital.entrance", "game.hospital.front", backButton()},
    {"game.hospital.entrance", "game.hospital.lobby", touchAt({285, 210}), std::not_fn(triggered("mental.cured"))},
    {"game.hospital.lobby", "game.hospital.entrance", backButton()},
    {"game.hospital.lobby", "game.hospital.lobby_counter", touchAt({292, 212})},
    {"game.hospital.lobby_counter", "game.hospital.lobby", backButton()},
    {"game.hospital.lobby_counter", "game.hospital.zoriz_door", askForDrVore, isPastTheNurse},
    {"game.hospital.zoriz_hallway", "game.hospital.zoriz_door", touchAt({285, 180})},
    {"game.hospital.zoriz_hallway", "game.hospital.lobby", backButton()},
    {"game.hospital.zoriz_door", "game.hospital.lobby", backButton()},
    {"game.hospital.zoriz_door", office, touchAt(officeDoor)},
    {office, "game.hospital.zoriz_door", backButton()},
    toCloseUp("body", {245, 290}),
    toCloseUp("alarm", {493, 123}),
    toCloseUp("desk", {265, 205}),
    toCloseUp("table", {435, 240}),
    {std::string(office) + "_body", office, backButton()},
    {std::string(office) + "_alarm", office, backButton()},
    {std::string(office) + "_desk", office, backButton()},
    {std::string(office) + "_table", office, backButton()},
};

// The four looks can come in any order, but leaving has to follow them, as the way out opens by
// itself only when all are done.
const RegisterLegs legs{
    330,
    {
        {"find Dr. Vore", visited(office), [](Player& player) { player.goTo(office); }},
        {"look at the body", triggered("hospital.zoriz.body"), [](Player& player) { closeUp(player, "body"); }},
        {"look at the smoke detector", triggered("hospital.zoriz.alarm"),
         [](Player& player) { closeUp(player, "alarm"); }},
        {"look at the desk", triggered("hospital.zoriz.desk"), [](Player& player) { closeUp(player, "desk"); }},
        {"look at the appointment book", triggered("hospital.zoriz.table"),
         [](Player& player) { closeUp(player, "table"); }},
        {"leave the office", triggered("hospital.zoriz.done"), leaveOffice},
        {"answer Dov's call at the hospital", hasHeardFromDov, answerDov},
    }};

}
}
