#pragma once

#include "game/location/draggable_piece.h"
#include "walkthrough/player.h"

namespace nightfolio::walkthrough {

/// A loose piece, and a point at which nothing covers it.
struct Grip {
    const DraggablePiece& piece;
    Point at;
};

/// Any loose piece whose picture's path ends so.
Grip findLoosePiece(Player& player, std::string_view pathEnd = "");
/// Drags the piece until its centre is at the target.
void carry(Player& player, const Grip& grip, Point target);
/// On the on-screen keyboard: clears whatever was typed, types the lower-case word and presses enter.
void typePassword(Player& player, std::string_view word);

}
