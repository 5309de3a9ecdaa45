#pragma once

#include "platform/display/display_group.h"
#include "platform/display/picture.h"
#include "scene/cellphone/snake/snake_game.h"

namespace nightfolio {

/// Where the snake's cells lie on a screen. They follow its shape, so they need not be square.
struct SnakeGrid {
    explicit SnakeGrid(const platform::Box& contentArea);

    platform::Point centerOf(SnakeGame::Cell cell) const;
    /// In cells, with their fractions.
    platform::Point toCells(platform::Point position) const;

    platform::Point origin;
    double brickWidth;
    double brickHeight;
};

/// Draws one game of snake.
class SnakeBoard : public platform::DisplayGroup {
public:
    SnakeBoard(platform::Display& display, const SnakeGrid& grid);

    void drawSnake(const SnakeGame& game);
    /// Blows the snake up where it lies, piece by piece.
    void explodeSnake(const SnakeGame& game, platform::Random& random);

private:
    using Cell = SnakeGame::Cell;

    /// A picture, and how much wider and higher than a cell it is drawn.
    struct Look {
        const char* file;
        platform::Point overhang;
    };

    void drawWalls();
    platform::Ref<platform::Picture> addPiece(const Look& look, platform::Point center, double rotation = 0);
    platform::Ref<platform::Picture> addSegment(const SnakeGame& game, size_t index);

    SnakeGrid _grid;
    platform::Ref<DisplayGroup> _pieces;
    std::vector<platform::Ref<platform::Picture>> _segments;  ///< Tail first.
    bool _isTailMirrored = false;
};

}
