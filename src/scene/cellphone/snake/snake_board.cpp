/*
 * Maps the cells of the snake game to the screen and draws walls, fruits and snake as pictures.
 * The walls are drawn once, while drawSnake rebuilds everything else from the state of the game at
 * each call. It leaves the snake's pictures in _segments, which explodeSnake later uses, so a game
 * must have been drawn before it can be blown up.
 */
#include "scene/cellphone/snake/snake_board.h"

namespace nightfolio {

using namespace platform;

namespace {

constexpr double marginShare = 0.12;
constexpr Color wallColor{244 / 255.0, 40 / 255.0, 54 / 255.0};

constexpr Point headOverhang{3, 5};
constexpr Point blastOverhang{-3, 9};
// In the order of FruitKind, whose value serves as the index.
constexpr std::array fruitFiles{"fruits/lemon.png", "fruits/cherry.png", "fruits/blueberry.png"};
constexpr std::array blastFiles{"snake/blast1.png", "snake/blast2.png"};
constexpr int longestFuse = 1000;
constexpr int longestBlast = 500;

/// The pieces are drawn heading up.
double facing(SnakeGame::Cell step) {
    if (step.x != 0) return step.x > 0 ? 90 : 270;
    return step.y > 0 ? 180 : 0;
}

/// The corner is drawn joining its left and top sides; `sides` is the sum of the steps to its two neighbours.
double cornerRotation(SnakeGame::Cell sides) {
    // Up and left sum to (-1, -1) and need no turn, up and right (1, -1) need 90, right and down
    // (1, 1) need 180, and left and down (-1, 1) need 270.
    if (sides.y < 0) return sides.x < 0 ? 0 : 90;
    return sides.x > 0 ? 180 : 270;
}

}

// A margin of 12 % on either side leaves 76 % of the area for the cells. At a width of 570 the
// origin lies 68.4 from the left and a brick is 570 * 0.76 / 28, about 15.5, wide. The origin is
// the centre of cell (0, 0), not its corner.
SnakeGrid::SnakeGrid(const Box& contentArea)
    : origin(contentArea.topLeft() + Point{contentArea.width, contentArea.height} * marginShare),
      brickWidth(contentArea.width * (1 - 2 * marginShare) / SnakeGame::horBrickCount),
      brickHeight(contentArea.height * (1 - 2 * marginShare) / SnakeGame::verBrickCount) {}

Point SnakeGrid::centerOf(SnakeGame::Cell cell) const {
    return origin + Point{cell.x * brickWidth, cell.y * brickHeight};
}

// The inverse of centerOf: a point half a brick left of the centre of column 5 gives 4.5.
Point SnakeGrid::toCells(Point position) const {
    return {(position.x - origin.x) / brickWidth, (position.y - origin.y) / brickHeight};
}

SnakeBoard::SnakeBoard(Display& display, const SnakeGrid& grid) : DisplayGroup(display), _grid(grid) {
    drawWalls();
}

void SnakeBoard::drawWalls() {
    for (int y = 0; y < SnakeGame::verBrickCount; ++y) {
        for (int x = 0; x < SnakeGame::horBrickCount; ++x) {
            if (!SnakeGame::isWall({x, y})) continue;
            add<Rect>(Box::around(_grid.centerOf({x, y}), _grid.brickWidth, _grid.brickHeight), wallColor);
        }
    }
}

void SnakeBoard::drawSnake(const SnakeGame& game) {
    // The old pieces go last, so that their pictures stay loaded.
    const auto oldPieces = std::exchange(_pieces, add<DisplayGroup>());
    for (const auto& fruit : game.fruits())
        if (fruit.cell) addPiece({fruitFiles.at(static_cast<size_t>(fruit.kind)), {}}, _grid.centerOf(*fruit.cell));
    _segments.clear();
    // From the tail to the head, so the head is added last. The test comes before the decrement
    // takes effect, which lets the unsigned index reach 0 and stop there.
    for (size_t index = game.snake().size(); index-- > 0;) _segments.push_back(addSegment(game, index));
    // Flipping the tail at every drawing makes it wag as the snake moves.
    _isTailMirrored = !_isTailMirrored;
    if (_isTailMirrored) _segments.front()->xScale = -1;
    oldPieces.remove();
}

Ref<Picture> SnakeBoard::addSegment(const SnakeGame& game, size_t index) {
    const auto& snake = game.snake();
    const Point center = _grid.centerOf(snake[index]);
    if (index == 0) return addPiece({"snake/head.png", headOverhang}, center, facing(game.direction()));

    const Cell ahead = snake[index - 1] - snake[index];
    if (index == snake.size() - 1) return addPiece({"snake/tail.png", {-3, 0}}, center, facing(ahead));

    // The sum of the steps to both neighbours. On a straight stretch they are opposite and cancel
    // out. With neighbours to the left and below, (-1, 0) + (0, 1) gives (-1, 1), a corner.
    const Cell sides = ahead + snake[index + 1] - snake[index];
    if (sides == Cell{}) return addPiece({"snake/body.png", {0, 9}}, center, ahead.x != 0 ? 90 : 0);
    return addPiece({"snake/body_turn.png", {0, 2}}, center, cornerRotation(sides));
}

void SnakeBoard::explodeSnake(const SnakeGame& game, Random& random) {
    // The last segment is the head, which gets another picture before the blasts begin.
    _segments.back().remove();
    _segments.back() =
        addPiece({"snake/head2.png", headOverhang}, _grid.centerOf(game.snake().front()), facing(game.direction()));
    for (const auto& segment : _segments) {
        // Chosen now and not when the fuse ends, so that the handlers needn't hold on to the
        // random generator.
        const Look blast{random.pick(blastFiles), blastOverhang};
        const int blastTime = random.integer(1, longestBlast);
        timeline().after(random.integer(1, longestFuse), [this, segment, blast, blastTime] {
            // The blast takes its place from the segment, so it must be added before the segment
            // is removed.
            timeline().after(blastTime, [picture = addPiece(blast, segment->position())] { picture.remove(); });
            segment.remove();
        });
    }
}

Ref<Picture> SnakeBoard::addPiece(const Look& look, Point center, double rotation) {
    // A negative overhang makes the piece smaller than its cell. As the piece is centred, the
    // difference is split evenly between opposite sides.
    const Box size{0, 0, _grid.brickWidth + look.overhang.x, _grid.brickHeight + look.overhang.y};
    auto piece = _pieces->add<Picture>(std::string("assets/images/snake/") + look.file, size);
    piece->centerAt(center);
    piece->rotation = rotation;
    return piece;
}

}
