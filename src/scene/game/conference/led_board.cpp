/*
 * Finds the single gap and fills it with an LED of the asked colour, from the next cell or the one
 * beyond.
 */
#include "scene/game/conference/led_board.h"

#include <algorithm>
#include <optional>

namespace nightfolio {

std::optional<LedBoard::Move> LedBoard::move(Cell colour) {
    const int to = static_cast<int>(std::ranges::find(_cells, gap) - _cells.begin());
    // Reds come from the left of the gap and greens from the right. With the gap at 3, red tries
    // cells 2 and 1, green 4 and 5.
    const int step = colour == red ? -1 : 1;
    for (const int from : {to + step, to + 2 * step}) {
        if (from < 0 || from >= cellCount || _cells[from] != colour) continue;
        _cells[to] = colour;
        _cells[from] = gap;
        return Move{to, from};
    }
    return std::nullopt;
}

}
