#include "scene/cellphone/snake/snake_game.h"

#include <gtest/gtest.h>

#include <set>

#include "walkthrough/snake_pilot.h"

namespace nightfolio {
namespace {

using Cell = SnakeGame::Cell;
using Outcome = SnakeGame::Outcome;

Outcome moveTo(SnakeGame& game, Cell cell) {
    game.steerTowards({cell.x, cell.y});
    return game.tick();
}

Outcome pilotOneTick(SnakeGame& game, walkthrough::SnakePilot& pilot) {
    std::map<Cell, SnakeGame::FruitKind> fruits;
    for (const auto& fruit : game.fruits()) fruits[*fruit.cell] = fruit.kind;
    return moveTo(game, pilot.next({game.snake().begin(), game.snake().end()}, fruits));
}

TEST(SnakeGame, RunsIntoTheWallAtTheEighthTickAndStaysWhereItWas) {
    SnakeGame game(platform::Random(1), false);
    for (int tick = 0; tick < 7; ++tick) ASSERT_NE(game.tick(), Outcome::crashed);
    EXPECT_EQ(game.tick(), Outcome::crashed);
    EXPECT_EQ(game.snake().front(), (Cell{26, 15}));
}

TEST(SnakeGame, TurnsOnlyAtRightAnglesAndByTheLastTapThatChose) {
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
        while (outcome != Outcome::sourceActivated && game.eatenCount() < 20) {
            outcome = pilotOneTick(game, pilot);
            ASSERT_NE(outcome, Outcome::crashed);
        }
        EXPECT_EQ(outcome, Outcome::sourceActivated);
        EXPECT_GE(game.eatenCount(), 9);
    }
}

}
}
