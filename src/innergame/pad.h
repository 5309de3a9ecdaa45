#pragma once

#include "game/types.h"

namespace nightfolio::innergame {

/// The round pad that steers the hero in eight directions. A drag that began on it steers from anywhere.
class Pad final : public DisplayGroup {
public:
    Pad(platform::Display& display, Point center);

    /// In tiles: -1, 0 or 1 on each axis, and (0, 0) when none is held.
    Point direction() const { return _direction; }
    bool isEnabled() const { return _isEnabled; }
    void setEnabled(bool isEnabled);
    /// Lets go of the finger, which has to come down again.
    void release();

private:
    void handle(const TouchEvent& event);
    void steer(Point offset);

    Ref<Picture> _knob;
    Point _direction;
    bool _isEnabled = true;
    bool _isDragging = false;
};

}
