#pragma once

#include "walkthrough/inner_game.h"

namespace nightfolio::walkthrough {

/// Once round the graveyard's tomb, through the gates on its four sides, from the west one.
inline void walkTombLap(InnerGamePlayer& inner, Player& player) {
    for (const Point gate : {Point{19, 11}, {21, 8}, {23, 11}, {21, 12}}) inner.walkTo(gate);
    player.wait(100);
}

inline bool hasTombFallen(const InnerGamePlayer& inner) {
    return inner.actors("TombA").empty();
}

}
