#include "platform/input/touch_input.h"

#include "platform/display/display_object.h"

namespace platform {
namespace {

/// Whether the object is hit. A group is hit where any of its children is, and hears of it after them.
bool collectListeners(DisplayObject& object, Point inParent, std::vector<Ref<DisplayObject>>& found) {
    if (!object.takesTouches()) return false;
    const Transform transform = object.transform();
    if (transform.determinant() == 0) return false;
    const Point local = transform.inverse()(inParent);
    if (!object.letsThrough(local)) return false;

    bool isHit = object.covers(local);
    const auto children = object.children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        isHit |= collectListeners(**child, local, found);
    }
    if (isHit && object.hasTouchListener()) found.emplace_back(&object);
    return isHit;
}

}

TouchInput::TouchInput(DisplayObject& root) : _root(root) {}

TouchInput::~TouchInput() = default;

void TouchInput::dispatch(TouchPhase phase, Point position) {
    if (phase == TouchPhase::touchDown) {
        if (_start) dispatch(TouchPhase::touchCancel, position);
        _start = position;
    }
    if (!_start) return;
    const TouchEvent event{phase, position, *_start};

    // An object that is removed keeps the focus, so that the rest of its touch does not fall on what lay below it.
    if (const Ref<DisplayObject> focused = _touchFocus; focused.get()) {
        focused->deliver(event);
    } else {
        for (const auto& object : listenersAt(position)) {
            if (object->deliver(event)) break;
        }
    }
    if (event.isOver()) {
        _touchFocus = {};
        _start.reset();
    }
}

void TouchInput::setTouchFocus(const Ref<DisplayObject>& object) {
    _touchFocus = object;
}

bool TouchInput::hasTouchFocus(const DisplayObject& object) const {
    return _touchFocus.get() == &object;
}

std::vector<Ref<DisplayObject>> TouchInput::listenersAt(Point position) const {
    std::vector<Ref<DisplayObject>> found;
    collectListeners(_root, position, found);
    return found;
}

}
