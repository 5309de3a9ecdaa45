#pragma once

#include <array>

#include "platform/random.h"

namespace nightfolio::innergame {

/// Six cards face down, one of which is to be followed through a shuffle. Cards and places count from 0.
class CardRow {
public:
    static constexpr int size = 6;

    /// The first two readings take whichever card is picked.
    static bool isFreePick(int stage) { return stage < 2; }

    void chooseFollowed(platform::Random& random) { _followed = random.integer(0, size - 1); }
    /// Exchanges two neighbours, as often as not beside the followed card, and gives the left one's place.
    int swapNeighbours(platform::Random& random);

    int followed() const { return _followed; }
    int cardAt(int place) const { return _cards[place]; }
    bool isRightPick(int card, int stage) const { return isFreePick(stage) || card == _followed; }

private:
    std::array<int, size> _cards{0, 1, 2, 3, 4, 5};
    int _followed = 0;
};

}
