#pragma once

#include "platform/geometry.h"

namespace nightfolio::innergame {

/// Counts laps round a place, each from due south of it. A lap one way undoes a lap the other way.
class LapCounter {
public:
    /// Where the walker is now, in tiles from that place.
    void pass(platform::Point offset);
    /// Anticlockwise laps less clockwise ones.
    int count() const { return _count; }

private:
    enum class Gate { south, nearSide, north, farSide };

    Gate _awaited = Gate::south;
    /// 1 for a lap that began eastward, -1 for one that began westward.
    int _direction = 0;
    int _count = 0;
};

}
