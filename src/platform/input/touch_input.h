#pragma once

#include <optional>
#include <vector>

#include "platform/display/ref.h"
#include "platform/input/touch.h"

namespace platform {

class DisplayObject;

/// Hands the one finger's touches to the listeners under it, from the top down, until one consumes it.
class TouchInput {
public:
    explicit TouchInput(DisplayObject& root);
    ~TouchInput();

    /// A move or a lift with no finger down is ignored.
    void dispatch(TouchPhase phase, Point position);
    /// Sends the rest of this touch to one object only, wherever the finger goes. Empty lets go.
    void setTouchFocus(const Ref<DisplayObject>& object);
    bool hasTouchFocus(const DisplayObject& object) const;

    /// The objects with a listener at a point, in the order in which a touch would reach them.
    std::vector<Ref<DisplayObject>> listenersAt(Point position) const;

private:
    DisplayObject& _root;
    Ref<DisplayObject> _touchFocus;
    std::optional<Point> _start;
};

}
