#pragma once

#include <array>
#include <optional>

namespace nightfolio {

/// Seven LEDs, three red and three green round one dark gap. Reds only move right and greens only left, each by a
/// slide into the gap or a jump over one LED of the other colour.
class LedBoard {
public:
    enum Cell { gap, red, green };
    static constexpr int cellCount = 7;
    using Cells = std::array<Cell, cellCount>;
    static constexpr Cells startBoard{red, red, red, gap, green, green, green};
    static constexpr Cells goalBoard{green, green, green, gap, red, red, red};

    struct Move {
        /// Counted from 0: the gap that takes the colour, and the cell that it leaves.
        int to;
        int from;
    };

    explicit LedBoard(Cells cells = startBoard) : _cells(cells) {}

    /// Moves an LED of that colour, if one can move. Slides come before jumps.
    std::optional<Move> move(Cell colour);
    void reset() { _cells = startBoard; }
    bool isSolved() const { return _cells == goalBoard; }
    const Cells& cells() const { return _cells; }

private:
    Cells _cells;
};

}
