#include "innergame/conference/lap_counter.h"

namespace nightfolio::innergame {

void LapCounter::pass(platform::Point offset) {
    const int side = offset.y != 0 ? 0 : (offset.x > 0) - (offset.x < 0);
    if (_awaited == Gate::south && offset.x == 0 && offset.y > 0) {
        _count += _direction;
        _direction = 0;
        _awaited = Gate::firstSide;
    }
    if (_awaited == Gate::firstSide && side != 0) {
        _direction = side;
        _awaited = Gate::north;
    }
    if (_awaited == Gate::north && offset.x == 0 && offset.y < 0) _awaited = Gate::farSide;
    // Going back the way he came leaves the lap waiting where it was.
    if (_awaited == Gate::farSide && side == -_direction) _awaited = Gate::south;
}

}
