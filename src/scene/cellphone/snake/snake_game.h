#pragma once

#include <array>
#include <deque>
#include <optional>

#include "platform/geometry.h"
#include "platform/random.h"

namespace nightfolio {

/// The rules of the phone's snake, and of the order of fruits hidden in it.
class SnakeGame {
public:
    static constexpr int horBrickCount = 28;
    static constexpr int verBrickCount = 22;

    /// A square of the board, or a step from one to the next.
    struct Cell {
        int x = 0;
        int y = 0;

        Cell operator+(Cell other) const { return {x + other.x, y + other.y}; }
        Cell operator-(Cell other) const { return {x - other.x, y - other.y}; }
        auto operator<=>(const Cell&) const = default;
    };
    enum class FruitKind { lemon, cherry, blueberry };
    struct Fruit {
        FruitKind kind = FruitKind::lemon;
        std::optional<Cell> cell;  ///< Nothing while the snake leaves no room for it.
    };
    enum class Outcome { moved, ate, crashed, sourceActivated };

    static constexpr std::array hiddenOrder{FruitKind::lemon, FruitKind::cherry, FruitKind::blueberry};

    /// Until a game has gone on long enough inside the story window, one kind of fruit is never dealt.
    SnakeGame(platform::Random random, bool isInStoryWindow);

    static bool isWall(Cell cell);

    /// At the next tick the head turns towards this point, given in cells; it can only turn at right angles.
    void steerTowards(platform::Point point);
    /// A game that has crashed or activated the Source must not be ticked again.
    Outcome tick();

    /// Head first.
    const std::deque<Cell>& snake() const { return _snake; }
    Cell direction() const { return _direction; }
    const std::array<Fruit, 2>& fruits() const { return _fruits; }
    int eatenCount() const { return _eatenCount; }

private:
    bool isOnSnake(Cell cell) const;
    bool completesHiddenOrder(FruitKind kind);
    void eat(Fruit& fruit);
    FruitKind getNextFruit();
    void activateFruit(Fruit& fruit);

    platform::Random _random;
    bool _isInStoryWindow;
    std::deque<Cell> _snake;
    Cell _direction{1, 0};
    Cell _newDirection = _direction;
    int _snakeGrowing = 0;
    std::array<Fruit, 2> _fruits;
    std::optional<FruitKind> _excludedFruit;
    std::deque<FruitKind> _fruitsEaten;  ///< The last three, oldest first.
    int _eatenCount = 0;
};

}
