#pragma once

#include <array>

#include "platform/geometry.h"

namespace nightfolio::innergame {

/// The graveyard's rock: three fragments go into their slots, and then it is turned three times.
class StoneWheel {
public:
    using Point = platform::Point;

    static constexpr Point center{374.5, 180.5};
    static constexpr std::array<Point, 3> slots{{{333, 233}, {374, 90}, {415, 233}}};

    /// Gives whether the fragment, dropped there, snaps into its slot.
    bool drop(int fragment, Point position);
    bool isWhole() const { return _placed == std::array{true, true, true}; }

    void grab(Point finger) { _startAngle = angleOf(finger); }
    /// Counts the loops, and gives the wheel's rotation.
    double turnTo(Point finger);
    bool isFullyTurned() const { return _loops >= 3; }

private:
    static double angleOf(Point finger);

    std::array<bool, slots.size()> _placed{};
    double _startAngle = 0;
    int _loops = 0;
    bool _isLoopArmed = true;
};

}
