/*
 * Plays the conference from the dark hallway to the arrest that ends the chapter. The power must
 * be cut before the route to the second hallway opens, and the LEDs lie beyond it. Two runs, 350
 * and 370, leave a gap in the numbers for the laptop. Once the source has been followed, the
 * routes out of the expo room close, and the remaining legs mostly wait for the story to move on.
 */
#include "scene/game/conference/lights_panel.h"
#include "walkthrough/legs.h"
#include "walkthrough/phone.h"

namespace nightfolio::walkthrough {
namespace {

using Bulb = LightsPanel::Bulb;

constexpr Point resetLights{470, 86};
constexpr Point redButton{152, 252}, resetLeds{284, 252}, greenButton{416, 252};

const Progress isPowerOff = solved("conference.lights");
// Shuts the ways out of the expo room once the source is done, so that `goTo` doesn't plan through
// them.
const Progress isHallOpen = [](const Game& game) { return !game.events.isTriggered("source.done"); };

// Rows and columns count from 1. Columns are 40 apart and rows 50, and the board slants by 2 down
// per column: row 2, column 4 is at 319.5, 119.5.
Point bulbAt(Bulb bulb) {
    return {199.5 + 40.0 * (bulb.col - 1), 63.5 + 50.0 * (bulb.row - 1) + 2.0 * (bulb.col - 1)};
}

// Lights a fresh panel and compares it with the record, so the start pattern isn't repeated here.
bool showsStartBoard(const Game& game) {
    LightsPanel start;
    start.lightStartBoard();
    return game.record<LightsPanel>().conferenceLights == start.conferenceLights;
}

void cutThePower(Player& player) {
    player.goTo("game.conference.hallway_lights");
    // The three bulbs below solve the board from its start pattern, and a restart may have left it
    // half played.
    if (!showsStartBoard(player.game())) player.touch(resetLights);
    for (const Bulb bulb : {Bulb{1, 1}, {2, 4}, {4, 3}}) player.touch(bulbAt(bulb));
}

void swapTheLeds(Player& player) {
    player.goTo("game.conference.expo_room_led");
    // Starts the row again, so that presses from an attempt cut short don't come before these
    // fifteen.
    player.touch(resetLeds);
    for (const char colour : std::string_view("RGGRRRGGGRRRGGR")) player.touch(colour == 'R' ? redButton : greenButton);
    player.watchUntilIn("game.conference.expo_room_led");
}

void liveThroughTheBlast(Player& player) {
    // The blast may already be showing after a restart, and no route below leads out of it.
    if (!player.isIn("game.conference.explosion")) player.goTo("game.conference.expo_room");
    player.watchUntilIn("game.conference.exit");
}

void runForTheDoor(Player& player) {
    player.goTo("game.conference.exit");
    player.touch({285, 180});
    // Asks whether the arrest was visited, not whether it is showing, so it still holds if the
    // scene has moved on.
    player.waitUntil([&] { return visited("game.conference.arrest")(player.game()); }, "the way out");
}

void giveUp(Player& player) {
    player.goTo("game.conference.arrest");
    player.watchUntil([&] { return reached(Chapter::chapter4)(player.game()); }, "the arrest to end the day");
}

const RegisterRoutes routes{
    {"game.conference.hallway", "game.conference.rooftop_door", backButton()},
    {"game.conference.hallway", "game.conference.hallway_lights", touchAt({140, 208})},
    {"game.conference.hallway_lights", "game.conference.hallway", backButton()},
    {"game.conference.hallway", "game.conference.hallway2", touchAt({286, 156}), isPowerOff},
    {"game.conference.hallway2", "game.conference.hallway", backButton()},
    {"game.conference.hallway2", "game.conference.expo_room", touchAt({288, 178})},
    {"game.conference.expo_room", "game.conference.hallway2", backButton(), isHallOpen},
    {"game.conference.expo_room", "game.conference.expo_room_led", touchAt({295, 250}), isHallOpen},
    {"game.conference.expo_room_led", "game.conference.expo_room", backButton()},
    {"game.conference.expo_room", "game.conference.expo_room_dead", touchAt({216, 215}), isHallOpen},
    {"game.conference.expo_room_dead", "game.conference.expo_room", backButton()},
};

const RegisterLegs beforeTheLaptop{350,
                                   {
                                       {"cut the power", isPowerOff, cutThePower},
                                       {"swap the LEDs", solved("conference.expo_room_led"), swapTheLeds},
                                   }};

const RegisterLegs afterTheLaptop{
    370,
    {
        {"feed the snake", triggered("snake.sourceDone"), [](Player& player) { feedSnake(player); }},
        {"follow the source", triggered("source.done"), playTrackingSequence},
        {"live through the blast", visited("game.conference.exit"), liveThroughTheBlast},
        {"run for the door", visited("game.conference.arrest"), runForTheDoor},
        {"give up", reached(Chapter::chapter4), giveUp},
    }};

}
}
