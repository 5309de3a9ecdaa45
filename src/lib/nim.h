#pragma once

#include <optional>
#include <span>

namespace nightfolio::nim {

/// Takes `count` from the heap with that index.
struct Move {
    int heap = 0;
    int count = 0;

    bool operator==(const Move&) const = default;
};

/// The exclusive or of the heaps. In normal play, whoever has to move at 0 loses.
int calcNimber(std::span<const int> heaps);
/// The move on the first heap that can bring the nimber to 0; nothing when it is 0 already.
std::optional<Move> balancingMove(std::span<const int> heaps);

}
