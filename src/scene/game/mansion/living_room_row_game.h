#pragma once

#include <array>
#include <vector>

namespace nightfolio {

/// The board game on the laptop in Dov's living room: three rows of six cells, each with a sun (the player's) and a
/// skull (the computer's). A piece slides along its row, never onto or past the other one; whoever cannot move loses.
/// The gaps between the pieces are heaps of nim, which is how the computer plays.
class RowGame {
public:
    static constexpr int rowCount = 3;
    static constexpr int columnCount = 6;

    enum class Side { sun, skull };
    /// Columns count from 1.
    struct Row {
        int sun = 1;
        int skull = 2;

        bool operator==(const Row&) const = default;
    };
    using Board = std::array<Row, rowCount>;
    /// Rows count from 1.
    struct Move {
        int row = 1;
        int from = 1;
        int to = 1;

        bool operator==(const Move&) const = default;
    };

    static constexpr Board start{{{1, 4}, {6, 1}, {2, 6}}};

    explicit RowGame(const Board& board = start) : _board(board) {}

    const Board& board() const { return _board; }
    int column(Side side, int row) const;
    /// The cells between the two pieces of the row.
    int gap(int row) const;
    /// The exclusive or of the gaps.
    int nimber() const;
    /// Left of the piece first, nearest first, then right of it, nearest first.
    std::vector<int> targets(Side side, int row) const;
    bool canMove(Side side) const;
    /// Asserts that the move is one of `targets`.
    void move(Side side, int row, int to);
    /// What the skull does: balance the gaps if it can, else run to the edge, else creep closer.
    /// Asserts that the skull can move.
    Move answer() const;

private:
    Board _board;
};

}
