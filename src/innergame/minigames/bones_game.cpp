/*
 * Chooses the computer's move by balancing the baskets as in ordinary Nim, until just one basket
 * holds more than one bone and `calcKillMove` takes over.
 */
#include "innergame/minigames/bones_game.h"

#include <algorithm>
#include <numeric>

namespace nightfolio::innergame {

bool BonesGame::isOver() const {
    return std::accumulate(activeBones.begin(), activeBones.end(), 0) <= 1;
}

nim::Move BonesGame::calcComputerMoveMisere() const {
    if (const auto kill = calcKillMove()) return *kill;
    // Already balanced baskets offer no winning move, so a single bone goes from the fullest.
    return nim::balancingMove(activeBones).value_or(nim::Move{fullestBasket(), 1});
}

/// Once a single basket holds more than one bone, leaves an odd number of lone bones.
std::optional<nim::Move> BonesGame::calcKillMove() const {
    if (std::ranges::count_if(activeBones, [](int bones) { return bones > 1; }) != 1) return std::nullopt;
    const int basket = fullestBasket();
    // {1, 1, 4} has two lone bones, so one of the four stays and three are left; {0, 1, 4} has
    // one, so all four go.
    const bool keepsOne = std::ranges::count(activeBones, 1) % 2 == 0;
    return nim::Move{basket, activeBones[basket] - (keepsOne ? 1 : 0)};
}

int BonesGame::fullestBasket() const {
    return static_cast<int>(std::ranges::max_element(activeBones) - activeBones.begin());
}

}
