/*
 * Shuffles by single exchanges of neighbours, weighted towards the followed card.
 */
#include "innergame/minigames/card_row.h"

#include <algorithm>

namespace nightfolio::innergame {

int CardRow::swapNeighbours(platform::Random& random) {
    const auto toss = [&] { return random.integer(0, 1) == 1; };
    const int followedPlace = static_cast<int>(std::ranges::find(_cards, _followed) - _cards.begin());
    int place = toss() ? followedPlace : random.integer(0, size - 2);
    if (place > 0 && toss()) --place;
    // A card in the last place, 5, has no right neighbour, so places 4 and 5 are exchanged.
    place = std::min(place, size - 2);
    std::swap(_cards[place], _cards[place + 1]);
    return place;
}

}
