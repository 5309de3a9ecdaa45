/*
 * Turns a drag into one of eight directions, which stays set for others to read until the finger
 * lifts or the pad is released. A release ends the drag itself, so later movements of the same
 * finger are ignored.
 */
#include "innergame/pad.h"

namespace nightfolio::innergame {
namespace {

constexpr double baseSize = 92;
constexpr double knobSize = 52;
constexpr double knobReach = 42;
constexpr double restingAlpha = 0.6;

}

Pad::Pad(platform::Display& display, Point center) : DisplayGroup(display, center) {
    add<Picture>("assets/images/innergame/dpad/big_circle.png", Box::around({}, baseSize, baseSize))->alpha = 0.8;
    _knob = add<Picture>("assets/images/innergame/dpad/small_circle.png", Box{0, 0, knobSize, knobSize});
    release();
    onTouch([this](const TouchEvent& event) {
        handle(event);
        return true;
    });
}

void Pad::setEnabled(bool isEnabled) {
    _isEnabled = isEnabled;
    if (!isEnabled) release();
}

void Pad::release() {
    _isDragging = false;
    _direction = {};
    _knob->centerAt({});
    _knob->alpha = restingAlpha;
}

void Pad::handle(const TouchEvent& event) {
    // This comes before the check for being enabled, so a lifted finger also clears a disabled
    // pad.
    if (event.isOver()) return release();
    if (event.isDown() && _isEnabled) {
        _isDragging = true;
        _knob->alpha = 1;
        takeTouchFocus();
    }
    if (_isDragging) steer(event.position - position());
}

void Pad::steer(Point offset) {
    constexpr double sector = platform::radians(45);
    const double distance = offset.length();
    _knob->centerAt(distance > knobReach ? offset * (knobReach / distance) : offset);
    // The bearing runs clockwise from straight up and is rounded to the nearest 45 degrees: an
    // offset of (30, -10) lies at about 72, becomes 90, and gives (1, 0).
    const double bearing = std::floor(std::atan2(offset.x, -offset.y) / sector + 0.5) * sector;
    _direction = distance == 0 ? Point{} : Point{std::lround(std::sin(bearing)), std::lround(-std::cos(bearing))};
}

}
