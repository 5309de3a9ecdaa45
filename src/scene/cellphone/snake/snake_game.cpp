/*
 * Moves the snake one cell per tick, deals the fruits and watches for the hidden order among the
 * last three eaten. One kind of fruit is held back at first, which makes that order impossible to
 * complete. Inside the story window the ninth fruit lifts this, and from then on an eaten fruit is
 * replaced by the next kind in the cycle.
 */
#include "scene/cellphone/snake/snake_game.h"

#include <algorithm>
#include <vector>

namespace nightfolio {

namespace {

constexpr SnakeGame::Cell startingHead{19, 15};
constexpr int startingLength = 10;
constexpr int growthPerFruit = 5;
/// More fruits than this must be eaten before the kinds start to cycle.
constexpr int threshold = 8;
// Keeps fruits two cells clear of the left and top walls; on the other sides they may lie right
// beside the wall.
constexpr int firstFruitLine = 3;
constexpr int kindCount = 3;

SnakeGame::FruitKind kindAfter(SnakeGame::FruitKind kind, int steps) {
    return static_cast<SnakeGame::FruitKind>((static_cast<int>(kind) + steps) % kindCount);
}

int sign(double value) {
    return (value > 0) - (value < 0);
}

}

SnakeGame::SnakeGame(platform::Random random, bool isInStoryWindow)
    : _random(random), _isInStoryWindow(isInStoryWindow), _excludedFruit(_random.pick(hiddenOrder)) {
    // The snake lies in a row from x = 19 back to x = 10. It must be in place before the fruits,
    // which avoid its cells.
    for (int behind = 0; behind < startingLength; ++behind) _snake.push_back(startingHead - Cell{behind, 0});
    for (Fruit& fruit : _fruits) {
        fruit.kind = getNextFruit();
        activateFruit(fruit);
    }
}

bool SnakeGame::isWall(Cell cell) {
    return cell.x <= 0 || cell.y <= 0 || cell.x >= horBrickCount - 1 || cell.y >= verBrickCount - 1;
}

void SnakeGame::steerTowards(platform::Point point) {
    const Cell head = _snake.front();
    // Only the axis across the current movement counts. Moving right with the head at (19, 15), a
    // tap at (3.2, 11.6) turns the snake up. The test uses the direction of the last tick, so two
    // taps between ticks can't add up to a reversal.
    const Cell turn = _direction.x != 0 ? Cell{0, sign(point.y - head.y)} : Cell{sign(point.x - head.x), 0};
    if (turn != Cell{}) _newDirection = turn;
}

SnakeGame::Outcome SnakeGame::tick() {
    _direction = _newDirection;
    const Cell next = _snake.front() + _direction;
    // The tail still counts here, although it might move away in this same tick.
    if (isWall(next) || isOnSnake(next)) return Outcome::crashed;

    // A fruit without a cell never matches, since an empty optional differs from a filled one.
    const auto eaten = std::ranges::find(_fruits, std::optional(next), &Fruit::cell);
    const bool eats = eaten != _fruits.end();
    if (eats && completesHiddenOrder(eaten->kind)) {
        // Gone from the board, but neither counted nor dealt again: the game is over.
        eaten->cell.reset();
        return Outcome::sourceActivated;
    }

    // Decided before eating, so a fruit lengthens the snake from the next tick on, by one cell a
    // tick for five ticks.
    const bool grows = _snakeGrowing > 0;
    if (grows) --_snakeGrowing;
    _snake.push_front(next);
    if (eats) eat(*eaten);
    // Also retries a fruit that found no room in an earlier tick.
    for (Fruit& fruit : _fruits)
        if (!fruit.cell) activateFruit(fruit);
    if (!grows) _snake.pop_back();
    return eats ? Outcome::ate : Outcome::moved;
}

bool SnakeGame::isOnSnake(Cell cell) const {
    return std::ranges::find(_snake, cell) != _snake.end();
}

bool SnakeGame::completesHiddenOrder(FruitKind kind) {
    _fruitsEaten.push_back(kind);
    if (_fruitsEaten.size() > hiddenOrder.size()) _fruitsEaten.pop_front();
    // With fewer than three fruits eaten the lengths differ, and the result is false.
    return std::ranges::equal(_fruitsEaten, hiddenOrder);
}

void SnakeGame::eat(Fruit& fruit) {
    if (++_eatenCount > threshold && _isInStoryWindow) _excludedFruit.reset();
    // The empty cell tells tick to find the new fruit a place.
    fruit = {_excludedFruit ? getNextFruit() : kindAfter(fruit.kind, 1), std::nullopt};
    _snakeGrowing += growthPerFruit;
}

SnakeGame::FruitKind SnakeGame::getNextFruit() {
    // Needs an excluded kind to be set. Fewer than three steps on from it never lead back to it:
    // from cherry, one step gives blueberry and two give lemon.
    return kindAfter(*_excludedFruit, _random.integer(1, kindCount - 1));
}

void SnakeGame::activateFruit(Fruit& fruit) {
    std::vector<Cell> free;
    for (int y = firstFruitLine; y < verBrickCount - 1; ++y) {
        for (int x = firstFruitLine; x < horBrickCount - 1; ++x) {
            const Cell cell{x, y};
            if (!isOnSnake(cell) && _fruits[0].cell != cell && _fruits[1].cell != cell) free.push_back(cell);
        }
    }
    // On a full board the fruit stays without a cell.
    if (!free.empty()) fruit.cell = _random.pick(free);
}

}
