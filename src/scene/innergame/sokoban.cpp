/*
 * Shows and drives a barrel-pushing board. SokobanBoard, kept in the saved record, holds the state
 * and the pictures follow it: a step changes the board first and then slides the pieces, while
 * undo and reset change it and draw the pieces afresh. checkSokoban() runs when a pushed barrel
 * arrives, after each undone step, after a reset and when the controls appear; it opens the gate
 * of a solved board. Stepping onto the gate cell ends the puzzle.
 */
#include "game/achievements/achievements.h"
#include "innergame/minigames/sokoban_board.h"
#include "innergame/screen.h"
#include "platform/console.h"

namespace nightfolio::innergame {
namespace {

using Cell = SokobanBoard::Cell;
using Direction = SokobanBoard::Direction;

const std::string folder = "assets/images/innergame/sokoban/";
const std::string sounds = "assets/sounds/innergame/";
constexpr const char* puzzle = "innergame.sokoban";
constexpr double cellSize = 30;
constexpr double stepTime = 250;
constexpr double turnTime = 100;

Point centerOf(Cell cell) {
    // Column 2, row 3 gives (160, 110).
    return {100 + cellSize * cell.column, 20 + cellSize * cell.row};
}

/// The cellar at the bottom of the shaft, whose gate opens when a barrel stands on every button.
class Sokoban final : public MinigameScreen {
    using MinigameScreen::MinigameScreen;

    void onCreate() override {
        addBackground(folder + "bg.png");
        playTheme();
        loadSound("coin", sounds + "success_coin_echo.mp3");
        _ground = add<DisplayGroup>();
        _gate = add<Sprite>(SpriteSheet{folder + "gate.png", 32, 32},
                            std::vector<FrameSequence>{{"finish", {1, 2, 3, 4}, 1000, 1}}, Point{265, 34});
        // Shown only by a solved board: an opened gate cell is otherwise just a gap in the wall.
        _gate->isVisible = false;
        _pieces = add<DisplayGroup>();
        drawGround();
        placePieces(SokobanBoard::down);
        // The drop is shown once per saved game. Controls arrive only when it has ended, so the
        // hero cannot be moved in mid-air.
        board().sokobanStarted ? addControls() : dropIn();
    }

    const SokobanBoard& board() const { return game.record<SokobanBoard>(); }

    static Ref<Picture> put(DisplayGroup& group, const std::string& file, Point center, double size = cellSize) {
        const auto picture = group.add<Picture>(folder + file, Box{0, 0, size, size});
        picture->centerAt(center);
        return picture;
    }

    void drawGround() {
        _ground->clearChildren();
        for (const Cell cell : SokobanBoard::cells()) {
            // A pressed button peeps out from under its barrel.
            if (board().isButton(cell))
                put(*_ground, "button.png", centerOf(cell) + Point{0, board().hasBarrel(cell) ? 10 : 0})->toBack();
            if (board().isRock(cell)) put(*_ground, "rock.png", centerOf(cell));
        }
    }

    /// Draws them afresh where the board has them, which ends any step that is under way.
    void placePieces(Direction facing) {
        _pieces->clearChildren();
        // The map refers to the pictures just cleared, so both are emptied together and filled
        // again from the board.
        _barrels.clear();
        for (const Cell cell : SokobanBoard::cells()) {
            if (board().hasBarrel(cell)) _barrels[cell] = put(*_pieces, "basket.png", centerOf(cell), 25);
        }
        _hero = put(*_pieces, "tmp_george.png", centerOf(board().hero()));
        _hero->rotation = facing.facing;
        _facing = facing;
        // The slide that would have cleared this flag ended with the old hero picture; left set,
        // it would block the pad.
        _isMoving = false;
    }

    void dropIn() {
        // Saved before the animation runs, so leaving halfway does not bring it back on the next
        // visit.
        game.edit<SokobanBoard>().sokobanStarted = true;
        game.stage.play(sounds + "punch.mp3");
        // Has to be read before the hero is lifted by 50, as both the tween and the splash aim at
        // it.
        const Point landing = _hero->position();
        _hero->y -= 50;
        _hero->alpha = 0;
        _hero->tweenTo({.alpha = 1, .y = landing.y, .onComplete = [this] { addControls(); }});

        const auto splash = addPicture("assets/images/innergame/devove/splash.png", {0, 0, 30, 10});
        splash->centerAt(landing + Point{0, 10});
        splash->alpha = splash->xScale = splash->yScale = 0;
        const auto ebb = [splash] { splash->tweenTo({.alpha = 0, .xScale = 0, .yScale = 0}); };
        splash->tweenTo({.alpha = 1, .xScale = 1, .yScale = 1, .delay = 400, .onComplete = ebb});
    }

    void addControls() {
        addPicture(folder + "controller.png", Box::around({95, 290}, 100, 100));
        addPadButton({80, 240, 30, 30}, SokobanBoard::up);
        addPadButton({80, 290, 30, 30}, SokobanBoard::down);
        addPadButton({60, 267, 30, 30}, SokobanBoard::left);
        addPadButton({110, 267, 30, 30}, SokobanBoard::right);
        _resetButton = addPicture(folder + "reset.png", {480, 40, 32, 30}, [this] { reset(); });
        _undoButton = addPicture(folder + "undo.png", {480, 80, 32, 30}, [this] { undo(); });
        // Opens the gate at once if the board was already solved when the scene was left.
        checkSokoban();
    }

    void addPadButton(const Box& box, Direction direction) {
        const auto button = addRegion(box, {});
        button->onTouch([=, this](const TouchEvent& event) {
            if (event.isDown()) button->takeTouchFocus();
            // While the button has the focus, later events count as well as the press. One touch
            // can thus turn the hero and then walk him, one step at a time, as events during a
            // slide are ignored.
            if (button->hasTouchFocus() && !_isMoving && !_undoChain && isOnStage()) request(direction);
            return true;
        });
    }

    void request(Direction direction) {
        _turning.cancel();
        if (direction == _facing) return step();
        // The first request in a new direction only turns the hero. _facing changes when the turn
        // is complete, so a request for the old direction cancels the turn and steps that way.
        _turning = _hero->tweenTo(
            {.rotation = direction.facing, .time = turnTime, .onComplete = [=, this] { _facing = direction; }});
    }

    void step() {
        // A cancelled turn may have stopped between two angles.
        _hero->rotation = _facing.facing;
        const auto outcome = game.edit<SokobanBoard>().step(_facing);
        if (outcome == SokobanBoard::Step::blocked) return;
        _isMoving = true;
        // The board has already moved, so this is the cell the hero is entering, not the one he
        // leaves.
        const Cell cell = board().hero();
        slide(*_hero, cell, [this] { _isMoving = false; });
        // The barrel stood on the cell the hero now enters. If he walks right from column 2 to 3,
        // it goes from column 3 to 4.
        if (outcome == SokobanBoard::Step::push) push(cell, _facing.ahead(cell));
        if (cell == SokobanBoard::gate) finishSokoban();
    }

    void push(Cell from, Cell to) {
        game.stage.play(sounds + "move2.mp3");
        // Moves the picture to its new key, so the next push finds the barrel under the cell where
        // the board has it.
        _barrels[to] = _barrels.extract(from).mapped();
        // Checking waits for the barrel to arrive, so the button does not look pressed, nor the
        // gate open, too early.
        slide(*_barrels[to], to, [this, to] {
            if (board().isButton(to)) playSound("coin");
            checkSokoban();
        });
    }

    static void slide(Picture& piece, Cell cell, Action then) {
        piece.tweenTo({.x = centerOf(cell).x, .y = centerOf(cell).y, .time = stepTime, .onComplete = std::move(then)});
    }

    void undo() {
        // A tap is ignored while a chain of undone steps is still running.
        if (!_undoChain && board().canUndo()) scheduleUndo(0);
    }

    void scheduleUndo(int stepsUndone) {
        // Each step is scheduled by the one before and waits 10 longer than it did: waits of 0,
        // 10, 20 and 30 put the steps at 0, 10, 30 and 60.
        _undoChain = timeline.after(10.0 * stepsUndone, [this, stepsUndone] {
            const auto undone = game.edit<SokobanBoard>().undoStep();
            if (undone.missesBarrel)
                platform::console::print("Sokoban: A problem has been detected with the Undo mechanism.");
            placePieces(undone.facing);
            // The board decides how many steps one tap takes back; the chain goes on as long as it
            // reports more.
            if (undone.hasMore) scheduleUndo(stepsUndone + 1);
            checkSokoban();
        });
    }

    void reset() {
        // A step still waiting would otherwise be undone on the fresh board.
        _undoChain.cancel();
        game.edit<SokobanBoard>().reset();
        placePieces(SokobanBoard::down);
        checkSokoban();
    }

    void checkSokoban() {
        if (board().isSolved()) {
            game.edit<SokobanBoard>().openGate();
            game.puzzles.finish(puzzle);
            game.stage.play(sounds + "change.mp3", {.loops = 3});
            _gate->isVisible = true;
            _gate->play("finish");
            // Only undo and reset disappear. The pad stays, as the hero still has to walk to the
            // gate.
            _resetButton->isVisible = _undoButton->isVisible = false;
        }
        // Drawn last and in either case: the gate may just have opened, and buttons shift when a
        // barrel comes or goes.
        drawGround();
    }

    void finishSokoban() {
        game.edit<SokobanBoard>().restorePieces();
        game.achievements.unlock("achievementBarrelMaster");
        game.puzzles.finish(puzzle);
        returnToMap("devove", "prison");
    }

    Ref<DisplayGroup> _ground;
    Ref<DisplayGroup> _pieces;
    Ref<Sprite> _gate;
    Ref<Picture> _hero;
    // Keyed by the cell each barrel stands on, which has to match the board after every push.
    std::map<Cell, Ref<Picture>> _barrels;
    Ref<Picture> _resetButton;
    Ref<Picture> _undoButton;
    Direction _facing = SokobanBoard::down;
    Tween _turning;
    Timer _undoChain;
    bool _isMoving = false;
};

const RegisterScene<Sokoban> registered{"scene.innergame.sokoban"};

}
}
