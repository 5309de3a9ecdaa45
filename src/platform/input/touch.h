#pragma once

#include <functional>

#include "platform/geometry.h"

namespace platform {

enum class TouchPhase { touchDown, touchMove, touchUp, touchCancel };

/// Positions are on the stage, in canvas units.
struct TouchEvent {
    TouchPhase phase = TouchPhase::touchDown;
    Point position;
    /// Where the finger went down.
    Point start;

    bool isDown() const { return phase == TouchPhase::touchDown; }
    bool isMove() const { return phase == TouchPhase::touchMove; }
    bool isUp() const { return phase == TouchPhase::touchUp; }
    /// Lifted or cancelled.
    bool isOver() const { return !isDown() && !isMove(); }
};

/// Gives true to consume the touch, so that nothing below gets it.
using TouchListener = std::function<bool(const TouchEvent&)>;

}
