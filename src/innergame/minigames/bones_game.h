#pragma once

#include <array>

#include "lib/nim.h"

namespace nightfolio::innergame {

/// Nim with three baskets, in which whoever takes the last bone loses.
struct BonesGame {
    std::array<int, 3> activeBones{2, 3, 4};

    void take(nim::Move move) { activeBones[move.heap] -= move.count; }
    /// With one bone left, whoever moved last has won.
    bool isOver() const;
    /// Wins wherever a win can be forced, and else plays for time.
    nim::Move calcComputerMoveMisere() const;

private:
    std::optional<nim::Move> calcKillMove() const;
    int fullestBasket() const;
};

}
