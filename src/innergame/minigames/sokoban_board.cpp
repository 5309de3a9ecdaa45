/*
 * Plays a barrel-pushing puzzle on two grids of the same size, one for the ground and one for the
 * pieces on it, both filled from one text layout. A step moves the pieces and puts an entry at the
 * front of the undo list; undoing takes that entry off and moves hero and barrel back. A push
 * counter stamped on the entries ties a push to the walking after it. A saved board is compared
 * with the layout, so moved barrels pass but lost ones do not.
 */
#include "innergame/minigames/sokoban_board.h"

#include <algorithm>
#include <utility>

namespace nightfolio::innergame {
namespace {

using Cell = SokobanBoard::Cell;

// These numbers are what the grids hold and what `fields` hands over for the save, so renumbering
// them would change the meaning of saved boards.
enum Kind { rockKind = 0, floorKind = 2, buttonKind = 3 };
enum Piece { noPiece = 0, barrelPiece = 1, heroPiece = 2 };

constexpr size_t mostUndoEntries = 70;
constexpr int mostPushes = 1'000'000;

// # rock, o button, B barrel, X barrel on a button, H the hero.
// clang-format off
constexpr std::array<std::string_view, SokobanBoard::rows> layout{
    "############",
    "#...#.###.o#",
    "#.#...#..B.#",
    "#.BB#...X#.#",
    "#.B.B.#.o..#",
    "#oB.B.#.#Bo#",
    "#oo.B.B.HB.#",
    "#ooBoo#oo..#",
    "############",
};
// clang-format on

auto& at(auto& grid, Cell cell) {
    // Cells count from 1 and the arrays from 0: the gate {1, 6} is at [0][5]. The cell must lie on
    // the board.
    return grid[cell.row - 1][cell.column - 1];
}

Kind initialKind(Cell cell) {
    const char sign = at(layout, cell);
    return sign == '#' ? rockKind : sign == 'o' || sign == 'X' ? buttonKind : floorKind;
}

Piece initialPiece(Cell cell) {
    const char sign = at(layout, cell);
    return sign == 'H' ? heroPiece : sign == 'B' || sign == 'X' ? barrelPiece : noPiece;
}

template <class T>
const T& member(const Json::Array& list, size_t index) {
    // A list that is too short and a value of the wrong type end in the same fault. The reference
    // returned points into the list.
    const T* value = index < list.size() ? list[index].as<T>() : nullptr;
    if (!value) throw SaveFault("undoStack holds a broken entry");
    return *value;
}

}

std::optional<SokobanBoard::Direction> SokobanBoard::directionOf(char letter) {
    for (const Direction& direction : {up, down, left, right}) {
        if (direction.letter == letter) return direction;
    }
    return std::nullopt;
}

std::vector<Cell> SokobanBoard::cells() {
    std::vector<Cell> all;
    // Index 13, for example, gives row 13 / 12 + 1 = 2 and column 13 % 12 + 1 = 2.
    for (int index = 0; index < rows * columns; ++index) all.push_back({index / columns + 1, index % columns + 1});
    return all;
}

SokobanBoard::SokobanBoard() {
    for (const Cell cell : cells()) at(_kinds, cell) = initialKind(cell);
    reset();
}

// The rim is rock but for the gate, so the top is the only edge that a step can look over.
bool SokobanBoard::isRock(Cell cell) const {
    // The row is tested first, since row 0 would index ahead of the grid.
    return cell.row < 1 || at(_kinds, cell) == rockKind;
}

bool SokobanBoard::isButton(Cell cell) const {
    return at(_kinds, cell) == buttonKind;
}

bool SokobanBoard::hasBarrel(Cell cell) const {
    return !isRock(cell) && at(_boxes, cell) == barrelPiece;
}

Cell SokobanBoard::hero() const {
    const auto all = cells();
    // The result is used unchecked, so exactly one hero must stand on the board. The list is a
    // named local because an iterator into a temporary would dangle.
    return *std::ranges::find_if(all, [this](Cell cell) { return at(_boxes, cell) == heroPiece; });
}

bool SokobanBoard::isSolved() const {
    // The layout has 13 barrels and 13 buttons, counting X as both, so no barrel can be spared.
    return std::ranges::all_of(cells(), [this](Cell cell) { return !isButton(cell) || hasBarrel(cell); });
}

// From the start, a step right takes the hero from {7, 9} to {7, 10} and the barrel there to {7,
// 11}. If the landing cell is taken, nothing moves and no undo entry is made.
SokobanBoard::Step SokobanBoard::step(Direction direction) {
    const Cell from = hero(), next = direction.ahead(from);
    const bool pushes = hasBarrel(next);
    const Cell landing = pushes ? direction.ahead(next) : next;
    // A barrel in the open gate could go no further, and would shut the way out for good.
    if (!isFree(landing) || (pushes && landing == gate)) return Step::blocked;
    if (pushes) {
        // The barrel goes first, or the hero would overwrite it. The counter rises before the
        // entry is made, so a push carries its own new number.
        movePiece(next, direction.ahead(next));
        _actMov = std::min(_actMov + 1, mostPushes);
    }
    movePiece(from, next);
    _undoStack.insert(_undoStack.begin(), {direction, pushes, _actMov});
    if (_undoStack.size() > mostUndoEntries) _undoStack.pop_back();
    return pushes ? Step::push : Step::walk;
}

SokobanBoard::Undone SokobanBoard::undoStep() {
    const UndoEntry entry = _undoStack.front();
    _undoStack.erase(_undoStack.begin());
    const Cell from = hero(), back = entry.direction.behind(from), barrel = entry.direction.ahead(from);
    Undone undone{entry.direction};
    // Only a list that was tampered with can lead into a rock, a barrel or the gate.
    if (!isFree(back) || back == gate) {
        forgetUndo();
        return undone;
    }
    movePiece(from, back);
    undone.missesBarrel = entry.pushed && !hasBarrel(barrel);
    // By now the hero has left `from`; moving the barrel there earlier would have wiped him off
    // the board.
    if (entry.pushed && !undone.missesBarrel) movePiece(barrel, from);
    // After a walk (1), a push (2) and a walk (2), undoing the last walk finds the push with the
    // same number, so there is more. Undoing the push finds the 1, which ends the group and lowers
    // the counter to 1.
    undone.hasMore = canUndo() && _undoStack.front().actMov == _actMov;
    if (!undone.hasMore) _actMov = std::max(_actMov - 1, 1);
    return undone;
}

void SokobanBoard::reset() {
    restorePieces();
    _actMov = 1;
}

void SokobanBoard::restorePieces() {
    for (const Cell cell : cells()) at(_boxes, cell) = initialPiece(cell);
    // Old entries describe steps from places where the pieces no longer stand.
    forgetUndo();
}

void SokobanBoard::openGate() {
    at(_kinds, gate) = floorKind;
}

void SokobanBoard::movePiece(Cell from, Cell to) {
    at(_boxes, to) = std::exchange(at(_boxes, from), noPiece);
}

void SokobanBoard::fields(Fields& field) {
    field.within("innergame", [this](Fields& inner) {
        inner("sokobanstate", _kinds, rockKind, buttonKind);
        inner("boxes", _boxes, noPiece, heroPiece);
        inner("actMov", _actMov, 1, mostPushes);
        inner("sokobanStarted", sokobanStarted);
        undoFields(inner);
        inner.check(isPlayable(), "the sokoban's board is not the cellar's");
    });
}

bool SokobanBoard::isPlayable() const {
    std::array<int, 3> surplus{};
    for (const Cell cell : cells()) {
        const Kind kind = initialKind(cell);
        if (isButton(cell) != (kind == buttonKind)) return false;
        if (isRock(cell) != (kind == rockKind) && cell != gate) return false;
        if (isRock(cell) && at(_boxes, cell) != noPiece) return false;
        // Pieces are counted by sort, wherever they stand. A board short of one barrel ends with
        // -1 for barrels and 1 for empty cells, and is refused.
        ++surplus[at(_boxes, cell)];
        --surplus[initialPiece(cell)];
    }
    // The counts are compared first, because `hero()` needs a hero to find.
    return surplus == std::array{0, 0, 0} && hero() != gate;
}

/// An entry reads [180, ["u", true], 3]: the facing, the step and whether it pushed, and the push counter.
void SokobanBoard::undoFields(Fields& field) {
    // Without a list the field is left out of the file: the minigame starts an empty one when it is absent.
    if (!field.isReading() && _undoStack.empty()) return;
    std::vector<Json> entries;
    for (const auto& [direction, pushed, actMov] : _undoStack)
        entries.push_back(Json::Array{direction.facing, Json::Array{std::string(1, direction.letter), pushed}, actMov});
    field("undoStack", entries);
    if (!field.isReading()) return;
    field.check(entries.size() <= mostUndoEntries, "undoStack is too long");
    _undoStack.clear();
    for (size_t index = 0; index < entries.size(); ++index)
        _undoStack.push_back(readUndoEntry(member<Json::Array>(entries, index)));
}

SokobanBoard::UndoEntry SokobanBoard::readUndoEntry(const Json::Array& entry) {
    const auto& step = member<Json::Array>(entry, 1);
    // An empty string gives a null character here, which matches no direction and is refused
    // below. The saved facing is not read, as the letter already determines it.
    const auto direction = directionOf(member<std::string>(step, 0)[0]);
    const double actMov = member<double>(entry, 2);
    if (!direction || actMov < 1 || actMov > mostPushes) throw SaveFault("undoStack holds an impossible step");
    return {*direction, member<bool>(step, 1), static_cast<int>(actMov)};
}

}
