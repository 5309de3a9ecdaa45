/*
 * Snaps fragments into slots by their distance on each axis, then counts turns of the wheel from
 * the finger's angle around its centre.
 */
#include "innergame/minigames/stone_wheel.h"

namespace nightfolio::innergame {
namespace {

constexpr double snapDistance = 20;
constexpr double angleTolerance = 10;

}

bool StoneWheel::drop(int fragment, Point position) {
    const Point miss = position - slots[fragment];
    return _placed[fragment] = std::abs(miss.x) <= snapDistance && std::abs(miss.y) <= snapDistance;
}

double StoneWheel::turnTo(Point finger) {
    const double angle = angleOf(finger);
    const auto isNear = [&](double mark) { return std::abs(std::abs(angle) - mark) <= angleTolerance; };
    if (_isLoopArmed && isNear(std::abs(_startAngle))) {
        ++_loops;
        _isLoopArmed = false;
    }
    // Grabbed at 30 degrees, the wheel is armed again near 150 on either side, so lingering at the
    // start adds no loops.
    if (isNear(std::fmod(360 - std::abs(_startAngle), 180))) _isLoopArmed = true;
    return angle - _startAngle;
}

double StoneWheel::angleOf(Point finger) {
    return std::atan2(finger.y - center.y, finger.x - center.x) / platform::radians(1);
}

}
