#include "innergame/conference/lap_counter.h"

namespace nightfolio::innergame {

void LapCounter::pass(platform::Point offset) {
    const int side = offset.y != 0 ? 0 : (offset.x > 0) - (offset.x < 0);
    if (_awaited == Gate::south && offset.x == 0 && offset.y > 0) {
        _count += _direction;
        _awaited = Gate::nearSide;
    } else if (_awaited == Gate::nearSide && side != 0) {
        _direction = side;
        _awaited = Gate::north;
    } else if (_awaited == Gate::north && offset.x == 0 && offset.y < 0) {
        _awaited = Gate::farSide;
    } else if (_awaited == Gate::farSide && side == -_direction) {
        _awaited = Gate::south;
    } else if (_awaited != Gate::south && offset.x == 0 && offset.y > 0) {
        // He has turned back, and may set out either way.
        _awaited = Gate::nearSide;
    }
}

}
