/*
 * Plays the police station in two groups of legs: first Zevedo is heard and driven from his office
 * by the heat, then his desk is searched. The event station.zevedo_left turns the office from one
 * state to the other, closing the route to him and opening the route to his desk. The thermostat
 * has to be unlocked before its slider is touched, and the search has to wait until he is gone.
 * Reading the case file is done when the map knows both the hospital and the rivals.
 */
#include "game/maps/maps.h"
#include "walkthrough/legs.h"

namespace nightfolio::walkthrough {
namespace {

constexpr Point chair{210, 290};
constexpr Point slider{344, 225};
constexpr Point paperInView{286, 200};
// The thermostat's buttons, red, blue, yellow and green from the left, pressed in the order of the candles.
constexpr Point unlockingOrder[]{{190, 183}, {262, 183}, {298, 183}, {226, 183}};

const Progress hasLeft = triggered("station.zevedo_left");

// The exact opposite of hasLeft, so from the office either the chair or the desk can be reached,
// never both.
bool isAtHisDesk(const Game& game) {
    return !hasLeft(game);
}

// Tests what the reading yields and not how many papers were read, so one lead alone leaves the
// leg unfinished.
bool knowsBothLeads(const Game& game) {
    return game.maps.hasKnownPlace("hospital") && game.maps.hasKnownPlace("rivals");
}

void askForZevedo(Player& player) {
    player.talk({"Zevedo", "Thanks"});
    // A restart may have left the conversation on its last line. Coming back to the counter starts it afresh.
    if (!player.isIn("game.station.hallway")) {
        // From the counter the direct route to the lobby is wantNothing, which ends the open
        // conversation by choosing "Nothing". The touch after it is the same one the route from
        // the lobby to the counter uses.
        player.goTo("game.station.lobby");
        player.touch({380, 200});
        player.talk({"Zevedo", "Thanks"});
    }
    player.watchUntilIn("game.station.hallway");
}

// Leaves the counter by talking, where other scenes use the back button, and then waits for the
// lobby because the scene changes after the last line.
void wantNothing(Player& player) {
    player.talk({"Nothing"});
    player.watchUntilIn("game.station.lobby");
}

void sitDown(Player& player) {
    // He looks up and greets the detective first; the chair waits for that.
    player.wait(1200);
    player.touch(chair);
}

void unlockThermostat(Player& player) {
    player.goTo("game.station.hallway_thermostat");
    // From the left the buttons stand at 190, 226, 262 and 298. The order 190, 262, 298, 226
    // therefore presses red, yellow, green and blue.
    for (const Point button : unlockingOrder) player.touch(button);
}

void turnUpTheHeat(Player& player) {
    player.goTo("game.station.hallway_thermostat");
    player.touch(slider);
}

// Waits at the office door for the event itself, then lets the scene settle, so that the search
// does not start in the middle of his leaving.
void seeZevedoOut(Player& player) {
    player.goTo("game.station.hallway_door");
    player.watchUntil([&] { return hasLeft(player.game()); }, "Zevedo to leave");
    player.settle();
}

/// Reads the paper in view, then slides it off the pile and reads the next, down to the last.
void readCaseFile(Player& player) {
    player.goTo("game.station.office_desk_file");
    player.touch(paperInView);
    // The arrow is looked up afresh on each pass, and its absence marks the last paper. With three
    // papers the loop runs twice: one touch before it and two inside read all three. The pause
    // lets the next paper slide into view before it is touched.
    while (const auto arrow = player.findPicture("catalog/right.png")) {
        player.touch(arrow->center());
        player.wait(800);
        player.touch(paperInView);
    }
}

const RegisterRoutes routes{
    {"game.station.entrance", "game.station.lobby", touchAt({286, 220})},
    {"game.station.lobby", "game.station.entrance", backButton()},
    {"game.station.lobby", "game.station.lobby_counter", touchAt({380, 200})},
    {"game.station.lobby_counter", "game.station.hallway", askForZevedo},
    {"game.station.lobby_counter", "game.station.lobby", wantNothing},
    {"game.station.hallway", "game.station.lobby_counter", backButton()},
    {"game.station.hallway", "game.station.hallway_door", touchAt({286, 190})},
    {"game.station.hallway_door", "game.station.hallway", backButton()},
    {"game.station.hallway_door", "game.station.office", touchAt({280, 220})},
    {"game.station.hallway_door", "game.station.hallway_thermostat", touchAt({474, 164})},
    {"game.station.hallway_thermostat", "game.station.hallway_door", backButton()},
    {"game.station.office", "game.station.hallway_door", backButton()},
    {"game.station.office", "game.station.office_candles", touchAt({478, 180})},
    {"game.station.office_candles", "game.station.office", backButton()},
    {"game.station.office", "game.station.office_zevedo", sitDown, isAtHisDesk},
    {"game.station.office_zevedo", "game.station.office", backButton()},
    {"game.station.office", "game.station.office_desk", touchAt({280, 240}), hasLeft},
    {"game.station.office_desk", "game.station.office", backButton()},
    {"game.station.office_desk", "game.station.office_desk_closer", touchAt({300, 270})},
    {"game.station.office_desk_closer", "game.station.office_desk", backButton()},
    {"game.station.office_desk_closer", "game.station.office_desk_file", touchAt({400, 220})},
    {"game.station.office_desk_file", "game.station.office_desk_closer", backButton()},
};

// The order matters: the heat needs the thermostat unlocked, and Zevedo's leaving is awaited after
// the heat is turned up. His talk comes first, as the route to his chair closes once he has left.
const RegisterLegs visit{305,
                         {
                             {"hear Zevedo out", triggered("dialogs.zevedo.station.done"),
                              [](Player& player) {
                                  player.goTo("game.station.office_zevedo");
                                  player.talk();
                              }},
                             {"unlock the thermostat", solved("station.thermostat"), unlockThermostat},
                             {"turn up the heat", triggered("station.thermostat.heat"), turnUpTheHeat},
                             {"see Zevedo out", hasLeft, seeZevedoOut},
                         }};

// Both legs go by way of the desk, whose route is open after hasLeft. The briefcase is closed
// after the badge is taken, so that the reading starts from the plain scene.
const RegisterLegs search{310,
                          {
                              {"take Zevedo's badge", pickedUp("PoliceBadge"),
                               [](Player& player) {
                                   player.goTo("game.station.office_desk_closer");
                                   player.touchPicture("closer/badge.png");
                                   player.closeBriefcase();
                               }},
                              {"read the case file", knowsBothLeads, readCaseFile},
                          }};

}
}
