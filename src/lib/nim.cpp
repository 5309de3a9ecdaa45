/*
 * Folds the heaps together with exclusive or and derives a balancing move from the result.
 */
#include "lib/nim.h"

#include <functional>
#include <numeric>

namespace nightfolio::nim {

int calcNimber(std::span<const int> heaps) {
    return std::accumulate(heaps.begin(), heaps.end(), 0, std::bit_xor{});
}

std::optional<Move> balancingMove(std::span<const int> heaps) {
    const int nimber = calcNimber(heaps);
    for (int heap = 0; heap < std::ssize(heaps); ++heap) {
        // This is the exclusive or of the other heaps. For 3, 4, 5 the nimber is 2, and 3 ^ 2 = 1,
        // so taking 2 balances them.
        const int remainder = heaps[heap] ^ nimber;
        if (remainder < heaps[heap]) return Move{heap, heaps[heap] - remainder};
    }
    return std::nullopt;
}

}
