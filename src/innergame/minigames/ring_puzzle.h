#pragma once

#include <algorithm>
#include <array>

namespace nightfolio::innergame {

/// Four rings, counted from the outermost, each geared to one other. All must stand upright.
class RingPuzzle {
public:
    static constexpr int ringCount = 4;

    void turn(int tapped) {
        for (int ring = 0; ring < ringCount; ++ring) _quarterTurns[ring] += gearing[tapped][ring];
    }
    /// In degrees, not wrapped, so that a ring can be tweened the way that it went.
    double rotation(int ring) const { return 90.0 * _quarterTurns[ring]; }
    bool isSolved() const {
        return std::ranges::all_of(_quarterTurns, [](int turns) { return turns % 4 == 0; });
    }

private:
    static constexpr int gearing[ringCount][ringCount]{{1, 0, 0, 1}, {0, -1, -1, 0}, {-1, 0, 1, 0}, {1, 0, 0, -1}};

    std::array<int, ringCount> _quarterTurns{3, 2, 2, 1};
};

}
