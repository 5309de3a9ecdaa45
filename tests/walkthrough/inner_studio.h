#pragma once

#include "walkthrough/player.h"

namespace nightfolio::walkthrough {

/// Reads the door's question that is being asked, and gives the middle of its right answer's box, or of a wrong one's.
Point readQuestion(Player& player, bool isRight = true);
/// The same, and touches that box once it is armed.
void answerQuestion(Player& player, bool isRight = true);

}
