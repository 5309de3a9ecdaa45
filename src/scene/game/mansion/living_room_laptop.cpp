/*
 * Puts RowGame on the screen and plays its turns. A touch on a sun selects its row and marks the
 * cells it can reach, a touch on a marked cell moves it there, and the skulls answer after the
 * slide. The positions live in _rules; the pictures follow them, so the rules change first and the
 * slide comes after. A win finishes the puzzle "mansion.laptop", which lets the living room's
 * laptop skip this board from then on.
 */
#include "game/achievements/achievements.h"
#include "game/location/location_scene.h"
#include "game/ui/ui.h"
#include "platform/console.h"
#include "scene/game/mansion/living_room_row_game.h"

namespace nightfolio {
namespace {

using Side = RowGame::Side;

const std::string pieces = "assets/images/innergame/ntgame/";
// The left edge is 66.25 - 10 = 56.25 and the top 33 + 10 = 43. The columns share 530 - 112.5 - 30
// = 387.5, so the board ends at 443.75, clear of the reset button at 455.
constexpr double boardLeft = 530.0 / 8 - 10;
constexpr double boardTop = 330.0 / 10 + 10;
constexpr double cellWidth = (530 - 2 * boardLeft - 30) / RowGame::columnCount;
constexpr double cellHeight = (330 - 2 * boardTop) / RowGame::rowCount;
constexpr Color cellBlack{0, 0, 0, 1};
constexpr Color selectedBlue{0, 0, 1, 0.5};
constexpr Color targetBlue{0, 0, 1, 0.25};
constexpr Color endRed{1, 0, 0, 0.5};

// Rows and columns count from 1, as in RowGame, so cell 1, 1 starts exactly at boardLeft and
// boardTop.
Box cellBox(int row, int column) {
    return {boardLeft + (column - 1) * cellWidth, boardTop + (row - 1) * cellHeight, cellWidth, cellHeight};
}

Box pieceBox(int row, int column) {
    const Box cell = cellBox(row, column);
    const double width = 0.7 * cell.width, height = 0.7 * cell.height;
    return {cell.center().x - width / 2, cell.center().y - height / 2, width, height};
}

/// The laptop that Dov's killer left running: a board game against the machine, which plays it well.
class LivingRoomLaptop final : public LocationScene {
    using LocationScene::LocationScene;

    SceneLayers layers() const override { return {.frameLayer = true}; }
    bool showsHud() const override { return false; }

    void onCreate() override {
        frameLayer->insert(game.ui.newLaptopFrame());
        addBackButton("game.mansion.living_room");
    }

    void onEnter() override {
        loadSound("select", "assets/sounds/game/mansion/beep2.mp3");
        loadSound("move", "assets/sounds/game/mansion/dbl_click.mp3");
        loadSound("laugh", "assets/sounds/game/skull_laugh.mp3");
        if (game.events.trigger("mansion.laptop.skull_laugh")) playSound("laugh");
        platform::console::print("x=" + std::to_string(cellWidth) + ", y=" + std::to_string(cellHeight));
        // The cells go in before layOut adds the pieces, so that the pieces lie on top. A reset
        // lays out new pieces but keeps these cells.
        drawBoard();
        addPicture(pieces + "screen/reset_game.jpg", {455, 40, 61, 48}, [this] { reset(); });
        layOut();
    }

    void drawBoard() {
        for (int row = 1; row <= RowGame::rowCount; ++row) {
            for (int column = 1; column <= RowGame::columnCount; ++column) {
                const auto cell = add<RoundedRect>(cellBox(row, column), 0, cellBlack);
                cell->strokeWidth = 3;
                cell->strokeColor = Color{225.0 / 255, 47.0 / 255, 60.0 / 255};
                cell->onTouch([this, row, column](const TouchEvent& event) {
                    if (event.isUp()) touchCell(row, column);
                    return true;
                });
                _cells[row - 1][column - 1] = cell;
            }
        }
    }

    void layOut() {
        // The fresh rules must come first, because the pieces below are placed at the columns they
        // report.
        _rules = RowGame{};
        _isOver = _isThinking = false;
        _selected.reset();
        _lastTouched.reset();
        for (int row = 1; row <= RowGame::rowCount; ++row) {
            for (const Side side : {Side::sun, Side::skull}) {
                const char* file = side == Side::sun ? "players/sun.png" : "players/skull.png";
                piece(side, row) = add<Picture>(pieces + file, pieceBox(row, _rules.column(side, row)));
            }
        }
    }

    Ref<Picture>& piece(Side side, int row) { return _pieces[row - 1][side == Side::sun ? 0 : 1]; }
    Ref<RoundedRect>& cell(int row, int column) { return _cells[row - 1][column - 1]; }

    void touchCell(int row, int column) {
        // Tested before the checks for a turn in progress, which is sound because moveSun clears
        // the selection and none can be made while the skulls are to move. A touch that hits no
        // target falls through and may select another sun.
        if (_selected && std::ranges::find(_targets, column) != _targets.end() && row == *_selected) {
            return moveSun(row, column);
        }
        if (_isThinking || _isOver || _rules.column(Side::sun, row) != column) return;
        select(row);
    }

    void select(int row) {
        const int column = _rules.column(Side::sun, row);
        // Touching the same sun again at the same place selects it anew but without the sound.
        if (_lastTouched != std::pair{row, column}) playSound("select");
        _lastTouched = {row, column};
        clearSelection();
        _targets = _rules.targets(Side::sun, row);
        // A sun with no free cell on either side gets the sound but no selection.
        if (_targets.empty()) return;
        _selected = row;
        cell(row, column)->color = selectedBlue;
        for (const int target : _targets) cell(row, target)->color = targetBlue;
    }

    void clearSelection() {
        if (_selected) {
            cell(*_selected, _rules.column(Side::sun, *_selected))->color = cellBlack;
            for (const int target : _targets) cell(*_selected, target)->color = cellBlack;
        }
        _selected.reset();
        _targets.clear();
    }

    void moveSun(int row, int column) {
        playSound("move");
        _isThinking = true;
        // Must precede the move, as clearSelection asks _rules where the sun stands. After a move
        // from column 2 to 4 it would blacken 4 and leave 2 blue.
        clearSelection();
        _rules.move(Side::sun, row, column);
        slide(Side::sun, row, [this] { timeline.after(100, [this] { answer(); }); });
    }

    void answer() {
        // Whoever cannot move loses, so skulls with nowhere to go mean a win for the player.
        if (!_rules.canMove(Side::skull)) return win();
        platform::console::print("Playing with nimber = " + std::to_string(_rules.nimber()));
        const RowGame::Move move = _rules.answer();
        _rules.move(Side::skull, move.row, move.to);
        slide(Side::skull, move.row, [this] {
            if (!_rules.canMove(Side::sun)) lose();
            // Touches count again only from here, once the skull has come to rest, so the player
            // cannot move twice in a row.
            _isThinking = false;
        });
    }

    void slide(Side side, int row, Action then) {
        // The rules already hold the new column. A piece stays in its row, so x is all that
        // changes.
        timeline.tween(piece(side, row),
                       {.x = pieceBox(row, _rules.column(side, row)).x, .onComplete = std::move(then)});
    }

    void win() {
        _isOver = true;
        _isThinking = false;
        markPieces(Side::sun);
        game.puzzles.finish("mansion.laptop");
        game.achievements.unlock("achievementSkullsOut");
        game.stage.playSuccessSound();
        timeline.after(2000, [this] {
            // The living room, not this finished board, becomes the current game scene before the
            // inner game opens.
            game.flow.setCurrentGameScene("game.mansion.living_room");
            game.flow.gotoInnerGame("mansion", Effect::none);
        });
    }

    void lose() {
        _isOver = true;
        platform::console::print("GAME OVER!!! You lose lamer!");
        playSound("laugh");
        markPieces(Side::skull);
    }

    void markPieces(Side side) {
        for (int row = 1; row <= RowGame::rowCount; ++row) cell(row, _rules.column(side, row))->color = endRed;
    }

    void reset() {
        // A slide or a pending answer would otherwise run on into the new game.
        if (_isThinking) return;
        platform::console::print("resetting");
        clearSelection();
        for (int row = 1; row <= RowGame::rowCount; ++row) {
            for (const Side side : {Side::sun, Side::skull}) {
                // Blackens the cells under both sides, which also wipes the red left by
                // markPieces. It reads the old columns, so it has to come before layOut replaces
                // _rules.
                cell(row, _rules.column(side, row))->color = cellBlack;
                piece(side, row).remove();
            }
        }
        layOut();
    }

    RowGame _rules;
    std::array<std::array<Ref<RoundedRect>, RowGame::columnCount>, RowGame::rowCount> _cells;
    std::array<std::array<Ref<Picture>, 2>, RowGame::rowCount> _pieces;
    std::optional<int> _selected;
    std::vector<int> _targets;
    std::optional<std::pair<int, int>> _lastTouched;
    bool _isThinking = false;
    bool _isOver = false;
};

const RegisterScene<LivingRoomLaptop> registered{"scene.game.mansion.living_room_laptop"};

}
}
