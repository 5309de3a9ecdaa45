#pragma once

#include "innergame/minigames/sokoban_board.h"
#include "innergame/minigames/stone_wheel.h"
#include "lib/nim.h"
#include "walkthrough/player.h"

/// Each routine starts on its minigame's screen, as it is after any entry, and wins by touches. It returns as the
/// screen begins to hand back: follow it with `InnerGamePlayer::waitForMap`, or with `watchCrash` after the fortune.
namespace nightfolio::walkthrough {

void winBones(Player& player);
void winCircles(Player& player);
void winFortune(Player& player);
void winRocks(Player& player);
/// From the fall, too.
void winSokoban(Player& player);

// Single moves, for tests that play badly on purpose.

/// Reads on until bones can be picked; false once the game has been left.
bool awaitBonesTurn(Player& player);
/// The middles of the bones in each basket.
std::array<std::vector<Point>, 3> seenBones(const Player& player);
void takeBones(Player& player, nim::Move move);

/// From the outermost, 0.
void turnRing(Player& player, int ring);

/// Reads on until a card is asked for, and picks the one that was to be followed or else another. False once the
/// reading is over.
bool pickCard(Player& player, bool followsCard = true);

void dragFragment(Player& player, int fragment, Point to);

/// Turns the hero if need be, and makes one step. Capitals mean the same as small letters.
void stepSokoban(Player& player, char letter);

}
