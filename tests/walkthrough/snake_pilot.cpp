/*
 * Plays the phone's snake game by reading the board from the pictures on the screen and tapping
 * the cell to turn to. feedSnake loops once per snake step: it rebuilds the board, asks SnakePilot
 * for the next cell, taps if that means a turn, and waits until the head has moved. The pilot
 * keeps its progress between calls, so it must be asked once per step and its answer followed.
 */
#include "walkthrough/snake_pilot.h"

#include <climits>

#include "scene/cellphone/snake/snake_board.h"
#include "walkthrough/phone.h"

namespace nightfolio::walkthrough {
namespace {

using Cell = SnakePilot::Cell;
using Kind = SnakePilot::Kind;

constexpr std::array<Cell, 4> steps{{{1, 0}, {0, 1}, {-1, 0}, {0, -1}}};
constexpr double tickTime = 300;

/// What lies open from one cell.
struct Survey {
    size_t room = 0;
    int distanceToTarget = INT_MAX;
};

// Flood fill from `start` through cells that are neither wall nor snake. A blocked start gives
// room 0 and leaves the distance at INT_MAX.
Survey survey(Cell start, Cell target, const std::vector<Cell>& snake) {
    bool isTaken[SnakeGame::horBrickCount][SnakeGame::verBrickCount] = {};
    for (const Cell cell : snake) isTaken[cell.x][cell.y] = true;
    std::vector<std::pair<Cell, int>> reached;
    Survey found;
    const auto reach = [&](Cell cell, int distance) {
        // The wall test comes first, so that a wall cell never indexes the array. The exchange
        // marks a cell as it is reached, so each is counted once.
        if (SnakeGame::isWall(cell) || std::exchange(isTaken[cell.x][cell.y], true)) return;
        reached.emplace_back(cell, distance);
        if (cell == target) found.distanceToTarget = distance;
    };
    for (reach(start, 0); found.room < reached.size(); ++found.room) {
        // A copy, since reach() may make the vector grow and move its elements. When the loop
        // ends, `room` equals the number of cells reached.
        const auto [cell, distance] = reached[found.room];
        for (const Cell step : steps) reach(cell + step, distance + 1);
    }
    return found;
}

struct Board {
    std::vector<Cell> snake;
    std::map<Cell, Kind> fruits;
};

Board readBoard(const Player& player, const SnakeGrid& grid) {
    const std::map<std::string, Kind> kinds{
        {"lemon.png", Kind::lemon}, {"cherry.png", Kind::cherry}, {"blueberry.png", Kind::blueberry}};
    Board board;
    for (const auto& [path, box] : player.driver().pictures()) {
        const Point place = grid.toCells(box.center());
        const Cell cell{static_cast<int>(std::lround(place.x)), static_cast<int>(std::lround(place.y))};
        // Each piece goes in at the front, so the picture listed last becomes the head.
        if (path.find("snake/snake/") != path.npos) board.snake.insert(board.snake.begin(), cell);
        if (path.find("snake/fruits/") != path.npos) board.fruits[cell] = kinds.at(path.substr(path.rfind('/') + 1));
    }
    return board;
}

}

Cell SnakePilot::next(const std::vector<Cell>& snake, const std::map<Cell, Kind>& fruits) {
    const Kind wanted = SnakeGame::hiddenOrder.at(_progress);
    // False sorts before true, so this is the first wanted fruit in the map's order, or the first
    // fruit of all when none is wanted.
    const auto target =
        std::ranges::min_element(fruits, {}, [&](const auto& fruit) { return fruit.second != wanted; })->first;

    // First room to move, then no fruit out of turn, then the shortest way.
    std::map<std::tuple<int, bool, int>, Cell> ranked;
    for (const Cell step : steps) {
        const Cell cell = snake.front() + step;
        const Survey ahead = survey(cell, target, snake);
        // Room beyond twice the snake's length counts no more: for a snake of 5, rooms of 12 and
        // 80 both become 10, and fruit and distance decide between them.
        const int room = static_cast<int>(std::min(ahead.room, 2 * snake.size()));
        ranked[{-room, cell != target && fruits.contains(cell), ahead.distanceToTarget}] = cell;
    }
    const Cell cell = ranked.begin()->second;

    if (const auto eaten = fruits.find(cell); eaten != fruits.end()) {
        ++_eatenCount;
        // The right fruit moves progress on, back to 0 after the last. A wrong lemon leaves it at
        // 1, as the first fruit of a new try, and another wrong fruit at 0.
        _progress =
            eaten->second == wanted ? (_progress + 1) % SnakeGame::hiddenOrder.size() : eaten->second == Kind::lemon;
    }
    return cell;
}

void feedSnake(Player& player, int mostFruits) {
    constexpr int mostCrashes = 10;
    if (player.game().events.isTriggered("snake.sourceDone") && !player.game().events.isTriggered("source.done"))
        return;
    if (!player.isIn("cellphone.snake")) openApp(player, "snake");

    const SnakeGrid grid(player.game().device.screen);
    const auto isCrashed = [&] { return player.findPicture("hud/back_icon.png").has_value(); };
    SnakePilot pilot;
    for (int crashes = 0; player.isIn("cellphone.snake") && pilot.eatenCount() < mostFruits;) {
        if (isCrashed()) {
            if (++crashes == mostCrashes) player.giveUp("a snake that lives long enough");
            // This clears the eaten count too, so `mostFruits` must be eaten in one life, while
            // `crashes` runs on over all lives.
            pilot = {};
            player.tap(Device::canvas.center());
        }
        const Board board = readBoard(player, grid);
        const Cell head = board.snake.front();
        const Cell cell = pilot.next(board.snake, board.fruits);
        // Straight on needs no tap: with the head at (5,3) and the next piece at (4,3), the snake
        // goes to (6,3) by itself.
        if (cell - head != head - board.snake[1]) player.tap(grid.centerOf(cell));
        player.waitUntil(
            [&] {
                return !player.isIn("cellphone.snake") || isCrashed() || readBoard(player, grid).snake.front() != head;
            },
            "the snake to move", 3 * tickTime);
    }
}

}
