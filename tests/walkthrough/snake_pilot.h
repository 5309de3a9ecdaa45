#pragma once

#include <map>
#include <vector>

#include "scene/cellphone/snake/snake_game.h"

namespace nightfolio::walkthrough {

/// Chooses a snake's moves: to the fruit that continues the hidden order, by a way that does not trap it.
class SnakePilot {
public:
    using Cell = SnakeGame::Cell;
    using Kind = SnakeGame::FruitKind;

    /// The cell to move to. Asked once a tick, with the snake head first.
    Cell next(const std::vector<Cell>& snake, const std::map<Cell, Kind>& fruits);
    int eatenCount() const { return _eatenCount; }

private:
    size_t _progress = 0;  ///< How much of the hidden order the last fruits make.
    int _eatenCount = 0;
};

}
