#pragma once

#include "walkthrough/player.h"

namespace nightfolio::walkthrough {

/// Turns the lab lock's dial from the number at the top, the shorter way round, to the next, and presses its button.
void turnDialAndPress(Player& player, int from, int to);

}
