#pragma once

#include <compare>

#include "game/state/fields.h"

namespace nightfolio::innergame {

/// The cellar's barrels and buttons. It is its own saved record, so a step and its undo entry are kept together.
class SokobanBoard {
public:
    static constexpr int rows = 9;
    static constexpr int columns = 12;

    /// Counted from 1.
    struct Cell {
        int row = 0;
        int column = 0;

        auto operator<=>(const Cell&) const = default;  // NOLINT(modernize-use-nullptr): a false alarm
    };
    struct Direction {
        char letter;
        Cell step;
        /// The clockwise rotation of a hero who looks down at 0.
        int facing;

        Cell ahead(Cell from) const { return {from.row + step.row, from.column + step.column}; }
        Cell behind(Cell from) const { return {from.row - step.row, from.column - step.column}; }
        bool operator==(const Direction&) const = default;
    };
    enum class Step { blocked, walk, push };
    struct Undone {
        Direction facing;
        /// The walking since the last push, and that push, are taken back as one.
        bool hasMore = false;
        bool missesBarrel = false;
    };

    static constexpr Direction up{'u', {-1, 0}, 180}, down{'d', {1, 0}, 0}, left{'l', {0, -1}, 90},
        right{'r', {0, 1}, 270};
    static constexpr Cell gate{1, 6};

    static std::optional<Direction> directionOf(char letter);
    /// Row by row.
    static std::vector<Cell> cells();

    /// The hero has dropped in.
    bool sokobanStarted = false;

    SokobanBoard();

    /// Also for whatever lies beyond the board.
    bool isRock(Cell cell) const;
    bool isButton(Cell cell) const;
    bool hasBarrel(Cell cell) const;
    Cell hero() const;
    bool isSolved() const;
    bool hasSamePieces(const SokobanBoard& other) const { return _boxes == other._boxes; }

    Step step(Direction direction);
    bool canUndo() const { return !_undoStack.empty(); }
    Undone undoStep();
    void forgetUndo() { _undoStack.clear(); }
    /// Leaves an open gate open.
    void reset();
    /// The same, but the push counter stays: for a hero who has gone out through the gate.
    void restorePieces();
    void openGate();

    void fields(Fields& field);

private:
    using Grid = std::array<std::array<int, columns>, rows>;
    struct UndoEntry {
        Direction direction;
        bool pushed;
        int actMov;
    };

    bool isFree(Cell cell) const { return !isRock(cell) && !hasBarrel(cell); }
    void movePiece(Cell from, Cell to);
    bool isPlayable() const;
    void undoFields(Fields& field);
    static UndoEntry readUndoEntry(const Json::Array& entry);

    Grid _kinds{};
    Grid _boxes{};
    /// Newest first.
    std::vector<UndoEntry> _undoStack;
    /// Rises with each push.
    int _actMov = 1;
};

}
