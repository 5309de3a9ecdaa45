/*
 * Checks the snake game's rules on a bare SnakeGame with fixed seeds, then the drawn pieces
 * through the phone's own screen. The rule tests advance one tick at a time, steering by taps of
 * their own or by a pilot that picks the next cell. A new game starts with the head at (19, 15),
 * moving right, and the expected cells follow from that. The screen test gathers the sizes of the
 * pictures shown and compares them with the grid's cell.
 */
#include "scene/cellphone/snake/snake_game.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/display/picture.h"
#include "scene/cellphone/phone_fixture.h"
#include "scene/cellphone/snake/snake_board.h"
#include "walkthrough/snake_pilot.h"

namespace nightfolio {
namespace {

using Cell = SnakeGame::Cell;
using Outcome = SnakeGame::Outcome;

Outcome moveTo(SnakeGame& game, Cell cell) {
    game.steerTowards({cell.x, cell.y});
    return game.tick();
}

// Both fruits must be on the board, as their cells are read without a check. After sourceActivated
// one fruit has no cell, so a caller has to stop there.
Outcome pilotOneTick(SnakeGame& game, walkthrough::SnakePilot& pilot) {
    std::map<Cell, SnakeGame::FruitKind> fruits;
    for (const auto& fruit : game.fruits()) fruits[*fruit.cell] = fruit.kind;
    return moveTo(game, pilot.next({game.snake().begin(), game.snake().end()}, fruits));
}

TEST(SnakeGame, RunsIntoTheWallAtTheEighthTickAndStaysWhereItWas) {
    SnakeGame game(platform::Random(1), false);
    for (int tick = 0; tick < 7; ++tick) ASSERT_NE(game.tick(), Outcome::crashed);
    // Seven ticks take the head from x 19 to 26; the eighth would enter the wall at 27, so the
    // head stays at 26.
    EXPECT_EQ(game.tick(), Outcome::crashed);
    EXPECT_EQ(game.snake().front(), (Cell{26, 15}));
}

TEST(SnakeGame, TurnsOnlyAtRightAnglesAndByTheLastTapThatChose) {
    // While the snake runs along row 15, a tap turns it by lying above or below that row, and a
    // tap on the row chooses nothing. Thus {2, 15} lets it go on to (20, 15), {25, 14.9} turns it
    // up, and in the last case the tap at y 15 leaves the earlier choice of up in force.
    const std::pair<std::vector<platform::Point>, Cell> cases[] = {
        {{{2, 15}}, {20, 15}},
        {{{25, 14.9}}, {19, 14}},
        {{{5, 3}, {5, 18}}, {19, 16}},
        {{{5, 3}, {5, 15}}, {19, 14}},
    };
    for (const auto& [taps, head] : cases) {
        SnakeGame game(platform::Random(1), false);
        for (const platform::Point tap : taps) game.steerTowards(tap);
        game.tick();
        EXPECT_EQ(game.snake().front(), head);
    }
}

TEST(SnakeGame, CrashesIntoTheCellThatItsTailIsLeaving) {
    SnakeGame game(platform::Random(1), false);
    // Leads the head up and back along its own body to (15, 14), just above the tail. A fruit
    // eaten on the way would make the tail lag, so each move must be a plain one.
    for (const Cell cell : {Cell{19, 14}, {18, 14}, {17, 14}, {16, 14}, {15, 14}})
        ASSERT_EQ(moveTo(game, cell), Outcome::moved);
    ASSERT_EQ(game.snake().back(), (Cell{15, 15}));
    EXPECT_EQ(moveTo(game, {15, 15}), Outcome::crashed);
}

TEST(SnakeGame, GrowsFiveCellsAFruitAndOutsideTheStoryWindowNeverDealsAllThreeKinds) {
    for (int seed = 1; seed <= 4; ++seed) {
        SnakeGame game(platform::Random(seed), false);
        walkthrough::SnakePilot pilot;
        std::set<SnakeGame::FruitKind> dealt;
        for (int toGrow = 0; game.eatenCount() < 14;) {
            const size_t length = game.snake().size();
            const Outcome outcome = pilotOneTick(game, pilot);
            ASSERT_TRUE(outcome == Outcome::moved || outcome == Outcome::ate);
            ASSERT_EQ(game.snake().size(), length + (toGrow > 0));
            // Cells still to be added. A fruit eaten with none owed sets 5, and the next five
            // ticks add one cell each; eaten with 2 owed it gives 1 + 5 = 6. The tick that eats
            // adds nothing for its own fruit.
            toGrow = std::max(toGrow - 1, 0) + (outcome == Outcome::ate ? 5 : 0);
            ASSERT_NE(game.fruits()[0].cell, game.fruits()[1].cell);
            for (const auto& [kind, cell] : game.fruits()) {
                dealt.insert(kind);
                ASSERT_TRUE(cell->x >= 3 && cell->y >= 3 && !SnakeGame::isWall(*cell));
                ASSERT_EQ(std::ranges::count(game.snake(), *cell), 0);
            }
        }
        EXPECT_EQ(dealt.size(), 2U);
    }
}

TEST(SnakeGame, InsideTheStoryWindowTheOrderCanBeEatenSoonAfterTheNinthFruit) {
    for (int seed = 1; seed <= 4; ++seed) {
        SnakeGame game(platform::Random(seed), true);
        walkthrough::SnakePilot pilot;
        Outcome outcome = Outcome::moved;
        // The limit of 20 ends the loop if the order does not come about, and stopping on
        // sourceActivated keeps the pilot from a fruit without a cell.
        while (outcome != Outcome::sourceActivated && game.eatenCount() < 20) {
            outcome = pilotOneTick(game, pilot);
            ASSERT_NE(outcome, Outcome::crashed);
        }
        EXPECT_EQ(outcome, Outcome::sourceActivated);
        EXPECT_GE(game.eatenCount(), 9);
        EXPECT_EQ(std::ranges::count_if(game.fruits(), [](const auto& fruit) { return fruit.cell.has_value(); }), 1)
            << "the fruit that completed the order stays on the board";
    }
}

/// Every piece is as wide and high as a cell, give or take these units.
struct PieceSize {
    std::string file;
    double extraWidth;
    double extraHeight;
};

void forEachShown(const platform::DisplayObject& object,
                  const std::function<void(const platform::DisplayObject&)>& visit) {
    // A hidden object hides its children too, so the whole branch is passed over.
    if (!object.isVisible || object.alpha <= 0) return;
    visit(object);
    for (const auto& child : object.children()) forEachShown(*child, visit);
}

class SnakeScreen : public WithPhone {
protected:
    /// The pieces seen so far, by file, each with its sides' lengths in either order.
    void look() {
        constexpr std::string_view folder = "assets/images/snake/";
        for (const auto& [path, box] : driver.pictures()) {
            if (!path.starts_with(folder)) continue;
            // Sorted sides make a piece and its quarter turn the same: 20 by 29 and 29 by 20 both
            // become (20, 29).
            seen[path.substr(folder.size())].insert({std::min(box.width, box.height), std::max(box.width, box.height)});
        }
    }
    void expectSizes(const std::vector<PieceSize>& table) {
        for (const auto& [file, extraWidth, extraHeight] : table) {
            const double width = grid.brickWidth + extraWidth, height = grid.brickHeight + extraHeight;
            ASSERT_TRUE(seen.contains(file)) << file;
            for (const auto& [shorter, longer] : seen.at(file)) {
                EXPECT_NEAR(shorter, std::min(width, height), 0.01) << file;
                EXPECT_NEAR(longer, std::max(width, height), 0.01) << file;
            }
        }
    }

    const SnakeGrid grid{game().device.screen};
    std::map<std::string, std::set<std::pair<double, double>>> seen;
};

TEST_F(SnakeScreen, DrawsEveryPieceAndWallCellAtItsSizeAgainstTheCell) {
    openApp(player, "snake");
    // Up at the next tick, so that a corner shows after it.
    player.tap(grid.centerOf({19, 10}));
    player.wait(400);
    look();
    expectSizes(
        {{"snake/head.png", 3, 5}, {"snake/body.png", 0, 9}, {"snake/body_turn.png", 0, 2}, {"snake/tail.png", -3, 0}});
    int fruitKinds = 0;
    for (const char* file : {"fruits/lemon.png", "fruits/cherry.png", "fruits/blueberry.png"}) {
        // Two fruits lie on the board at a time, so at least one of the three kinds is absent.
        if (!seen.contains(file)) continue;
        ++fruitKinds;
        expectSizes({{file, 0, 0}});
    }
    EXPECT_GT(fruitKinds, 0);

    std::vector<platform::Box> wallCells;
    forEachShown(*driver.platform().display.stageRoot, [&](const platform::DisplayObject& object) {
        const auto* rect = dynamic_cast<const platform::Rect*>(&object);
        if (rect && rect->color == platform::Color{244 / 255.0, 40 / 255.0, 54 / 255.0}) {
            wallCells.push_back(rect->stageBounds());
        }
    });
    EXPECT_EQ(wallCells.size(), 2 * 28 + 2 * 20);
    const auto isBrick = [&](const platform::Box& box) {
        return std::abs(box.width - grid.brickWidth) < 0.01 && std::abs(box.height - grid.brickHeight) < 0.01;
    };
    EXPECT_TRUE(std::ranges::all_of(wallCells, isBrick));

    // Starts afresh, then adds up what each check sees, since the crash pictures need not be on
    // screen together. Nobody steers now, so the snake runs on until it crashes.
    seen.clear();
    player.waitUntil(
        [&] {
            look();
            return seen.contains("snake/head2.png") && seen.contains("snake/blast1.png") &&
                   seen.contains("snake/blast2.png");
        },
        "the crash");
    expectSizes({{"snake/head2.png", 3, 5}, {"snake/blast1.png", -3, 9}, {"snake/blast2.png", -3, 9}});
}

}
}
