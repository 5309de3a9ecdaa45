#pragma once

#include "game/game.h"
#include "innergame/minigames/sokoban_board.h"

namespace nightfolio::innergame {

/// Called where the detective is out in the city again: the sokoban lies far behind by then, and its undo list only
/// swells the saved game. A game with no undo list is left unmarked.
inline void forgetSokobanUndo(Game& game) {
    if (game.record<SokobanBoard>().canUndo()) game.edit<SokobanBoard>().forgetUndo();
}

}
