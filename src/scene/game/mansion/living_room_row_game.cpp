/*
 * Keeps the rules of the board game and chooses the machine's moves. Each row holds one sun and
 * one skull that cannot pass each other, and the free cells between them act as a heap in Nim.
 * answer closes a gap to balance the heaps when it can, and otherwise plays for time.
 */
#include "scene/game/mansion/living_room_row_game.h"

#include <algorithm>
#include <cassert>
#include <cstdlib>
#include <optional>

#include "lib/nim.h"

namespace nightfolio {

int RowGame::column(Side side, int row) const {
    const Row& cells = _board.at(row - 1);
    return side == Side::sun ? cells.sun : cells.skull;
}

// Counts the cells strictly between the two: 2 and 6 give 3, neighbours give 0.
int RowGame::gap(int row) const {
    const Row& cells = _board.at(row - 1);
    return std::abs(cells.sun - cells.skull) - 1;
}

int RowGame::nimber() const {
    std::array<int, rowCount> gaps{};
    for (int row = 1; row <= rowCount; ++row) gaps[row - 1] = gap(row);
    return nim::calcNimber(gaps);
}

// Lists the cells to the left, then those to the right, nearest first. With the piece on 4 and its
// opponent on 7, that is 3, 2, 1, 5, 6.
std::vector<int> RowGame::targets(Side side, int row) const {
    const int own = column(side, row);
    const int other = column(side == Side::sun ? Side::skull : Side::sun, row);
    const int leftmost = other < own ? other + 1 : 1;
    const int rightmost = other > own ? other - 1 : columnCount;
    std::vector<int> cells;
    for (int cell = own - 1; cell >= leftmost; --cell) cells.push_back(cell);
    for (int cell = own + 1; cell <= rightmost; ++cell) cells.push_back(cell);
    return cells;
}

bool RowGame::canMove(Side side) const {
    for (int row = 1; row <= rowCount; ++row) {
        if (!targets(side, row).empty()) return true;
    }
    return false;
}

void RowGame::move(Side side, int row, int to) {
    // Looked at by the assertion alone; with NDEBUG set, an illegal move is carried out unchecked.
    [[maybe_unused]] const std::vector<int> allowed = targets(side, row);
    assert(std::ranges::find(allowed, to) != allowed.end());
    Row& cells = _board.at(row - 1);
    (side == Side::sun ? cells.sun : cells.skull) = to;
}

RowGame::Move RowGame::answer() const {
    assert(canMove(Side::skull));
    std::array<int, rowCount> gaps{};
    for (int row = 1; row <= rowCount; ++row) gaps[row - 1] = gap(row);
    const auto toward = [this](int row, int cells) {
        const Row& pieces = _board[row - 1];
        // Steps toward the sun, whichever side it is on: from 7 with the sun on 2, three cells
        // lead to 4.
        const int step = pieces.sun > pieces.skull ? cells : -cells;
        return Move{row, pieces.skull, pieces.skull + step};
    };
    if (const auto balancing = nim::balancingMove(gaps)) return toward(balancing->heap + 1, balancing->count);

    // With the gaps balanced, any move unbalances them: take the longest way back to an edge, or else the smallest
    // step.
    int bestLength = 0;
    std::optional<Move> retreat;
    for (int row = 1; row <= rowCount; ++row) {
        const Row& pieces = _board[row - 1];
        if (pieces.skull < pieces.sun && pieces.skull > 1 && pieces.skull > bestLength) {
            bestLength = pieces.skull - 1;
            retreat = Move{row, pieces.skull, 1};
        } else if (pieces.skull > pieces.sun && pieces.skull < columnCount && columnCount - pieces.skull > bestLength) {
            bestLength = columnCount - pieces.skull;
            retreat = Move{row, pieces.skull, columnCount};
        }
    }
    if (retreat) return *retreat;
    // With no retreat left, the opening assertion guarantees a gap somewhere, so the widest has
    // room for one step.
    int widest = 1;
    for (int row = 2; row <= rowCount; ++row) {
        if (gaps[row - 1] > gaps[widest - 1]) widest = row;
    }
    return toward(widest, 1);
}

}
