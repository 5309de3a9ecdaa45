/*
 * Takes the player from the front of the building to the door of the flat and through it. The
 * routes pair two scenes with the move that leads from one to the other, and the legs pair a test
 * of what is done with the moves that get it done. Both lean on the same test of the card: it
 * closes the last route until a card with the right number has been taken, and it tells when the
 * card-making leg is over.
 */
#include "scene/game/devove/card_digits.h"
#include "walkthrough/legs.h"

namespace nightfolio::walkthrough {
namespace {

const std::string roomNumber = "567";

/// The door is free for only a moment after the reader has been touched.
Move unlockAndEnter(const std::string& item, Point reader, Point door) {
    // Copies the item and both points, since the move is kept in the route table and runs long
    // after the arguments are gone.
    return [=](Player& player) {
        player.selectItem(item);
        player.tap(reader);
        player.touch(door);
        player.closeBriefcase();
    };
}

// Returns only when the hallway is on the screen, so the route ends in the scene that its row
// names.
void rideUp(Player& player) {
    player.touch({404, 197});
    player.watchUntilIn("game.devove.hallway");
}

// A card made with another number counts as no card: the leg stays undone and the flat's door
// stays closed to the routes.
bool hasRightCard(const Game& game) {
    return takenCardNumber(game.state.get(takenCardKey)) == roomNumber;
}

void makeCard(Player& player) {
    player.goTo("game.devove.lobby_card_maker");
    // In this order no button disturbs a window that is already right.
    for (const int button : {1, 0, 2}) {
        // The digit is read from the state again before each press, so digits that an earlier try
        // left behind are carried on from, and a right one gets no press. Button 1 stands at x =
        // 185 + 50 * 1 = 235 and is pressed until its window shows the 6 of 567.
        while (CardDigits(player.game().state.get(cardDigitsKey)).text()[button] != roomNumber[button])
            player.touch({185.0 + 50 * button, 140});
    }
    player.touch({235, 245});
    player.wait(3000);
    player.touchPicture("card_maker/keycard.png");
    player.closeBriefcase();
}

const RegisterRoutes routes{
    {"game.devove.front", "game.devove.entrance", touchAt({285, 250})},
    {"game.devove.entrance", "game.devove.front", backButton()},
    {"game.devove.entrance", "game.devove.lobby", unlockAndEnter("Devove.Fob", {428, 208}, {270, 200})},
    {"game.devove.lobby", "game.devove.entrance", backButton()},
    {"game.devove.lobby", "game.devove.lobby_counter", touchAt({175, 220})},
    {"game.devove.lobby_counter", "game.devove.lobby", backButton()},
    {"game.devove.lobby_counter", "game.devove.lobby_card_maker", touchAt({400, 150})},
    {"game.devove.lobby_card_maker", "game.devove.lobby_counter", backButton()},
    {"game.devove.lobby", "game.devove.elevator", touchAt({394, 180})},
    {"game.devove.elevator", "game.devove.lobby", backButton()},
    {"game.devove.elevator", "game.devove.hallway", rideUp},
    {"game.devove.hallway", "game.devove.elevator", backButton()},
    {"game.devove.hallway", "game.devove.hallway_door", touchAt({285, 190})},
    {"game.devove.hallway_door", "game.devove.hallway", backButton()},
    {"game.devove.hallway_door", "game.devove.living", unlockAndEnter("Devove.Keycard", {372, 180}, {285, 220}),
     hasRightCard},
};

const RegisterLegs legs{210,
                        {
                            {"read the number on Devove's door", visited("game.devove.hallway_door"),
                             [](Player& player) { player.goTo("game.devove.hallway_door"); }},
                            {"make a keycard", hasRightCard, makeCard},
                            {"open Devove's door", visited("game.devove.living"),
                             [](Player& player) { player.goTo("game.devove.living"); }},
                        }};

}
}
