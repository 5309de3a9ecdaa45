#pragma once

#include "platform/geometry.h"

namespace nightfolio::innergame {

/// Counts laps round a place, each passing its south, one side, its north and the other side in that order; the way
/// between them does not matter. A lap one way undoes a lap the other way.
class LapCounter {
public:
    /// Where the walker is now, in tiles from that place.
    void pass(platform::Point offset);
    /// Anticlockwise laps less clockwise ones.
    int count() const { return _count; }

private:
    enum class Gate { south, firstSide, north, farSide };

    Gate _awaited = Gate::south;
    /// 1 for a lap that began eastward, -1 for one that began westward, 0 before either.
    int _direction = 0;
    int _count = 0;
};

}
