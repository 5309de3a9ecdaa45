/*
 * Gives a node of the tree its placement, mask, touch listener, timeline and removal. Positions
 * are turned into transforms only when asked for, each node's being combined with its parents' by
 * toStage. Touches come in through deliver, which runs the one listener that onTouch, onTap and
 * onPress all set. Removal is final: from then on no listener is accepted and the timeline stays
 * closed.
 */
#include "platform/display/display_object.h"

#include "platform/display/display.h"

namespace platform {

void Counted::release() {
    if (--_references == 0) delete this;
}

DisplayObject::DisplayObject(Display& display, const Box& box)
    : x(box.x), y(box.y), width(box.width), height(box.height), _display(display) {}

DisplayObject::~DisplayObject() = default;

void DisplayObject::moveTo(Point position) {
    x = position.x;
    y = position.y;
}

void DisplayObject::centerAt(Point position) {
    anchor = {0.5, 0.5};
    moveTo(position);
}

void DisplayObject::anchorInPlace(Point newAnchor) {
    const Point before = transform()(Point{});
    anchor = newAnchor;
    // Moves by as much as the origin shifted. An unscaled object 100 wide at x 10 has its origin
    // at 10; with the anchor at 0.5 that falls to -40, so x becomes 10 + 10 + 40 = 60.
    moveTo(position() + before - transform()(Point{}));
}

void DisplayObject::setMask(const ImageMask& mask) {
    _mask = _display.images.load(mask.path);
    _maskOffset = mask.offset;
}

Box DisplayObject::maskArea() const {
    // Reads the mask's size, so a mask must be set.
    return Box::around(maskCenter() + _maskOffset, _mask->width, _mask->height);
}

void DisplayObject::onTouch(TouchListener listener) {
    _listener = listener && !isRemoved() ? std::make_shared<TouchListener>(std::move(listener)) : nullptr;
}

void DisplayObject::onTap(Action action) {
    onTouch([action = std::move(action)](const TouchEvent& event) {
        if (event.isUp()) action();
        return true;
    });
}

void DisplayObject::onPress(Action action) {
    onTouch([action = std::move(action)](const TouchEvent& event) {
        if (event.isDown()) action();
        return true;
    });
}

void DisplayObject::swallowTouches() {
    onTouch([](const TouchEvent&) { return true; });
}

void DisplayObject::takeTouchFocus() {
    _display.touchInput.setTouchFocus(this);
}

bool DisplayObject::hasTouchFocus() const {
    return _display.touchInput.hasTouchFocus(*this);
}

bool DisplayObject::letsThrough(Point local) const {
    // The point is taken from the mask's top-left corner, and more than half coverage lets it
    // through. Without a mask everything passes.
    return !hitTestMasked || !_mask || _display.images.coverageAt(*_mask, local - maskArea().topLeft()) > 0.5;
}

bool DisplayObject::deliver(const TouchEvent& event) {
    const auto listener = _listener;  // It may replace itself, or remove this object.
    return listener && (*listener)(event);
}

Timeline& DisplayObject::timeline() {
    if (!_timeline) _timeline = std::make_unique<Timeline>(_display.clock);
    // A timeline first asked for after the removal is closed as well, so nothing new can run on a
    // removed object.
    if (isRemoved()) _timeline->close();
    return *_timeline;
}

Tween DisplayObject::tweenTo(TweenOptions options) {
    return timeline().tween(this, std::move(options));
}

void DisplayObject::toFront() {
    if (_parent) _parent->insert(this);
}

void DisplayObject::toBack() {
    if (_parent) _parent->insert(this, 0);
}

void DisplayObject::removeSelf() {
    if (isRemoved()) return;
    // Detaching drops the parent's reference, which may be the last one, while this method is
    // still running.
    const Ref<DisplayObject> keptAlive(this);
    // Marked before any callback runs, so that a nested removeSelf returns at once.
    markRemoved();
    if (_timeline) _timeline->close();
    onRemoved();
    while (!children().empty()) children().back()->removeSelf();
    _listener.reset();
    _mask.reset();
    if (_parent) _parent->detach(*this);
}

Transform DisplayObject::transform() const {
    return placing({anchor.x * width, anchor.y * height});
}

Transform DisplayObject::placing(Point pivot) const {
    Transform result = Transform::scaling(xScale, yScale);
    if (rotation != 0) result = Transform::rotation(rotation) * result;
    // The translation is still zero here, so this is the pivot merely scaled and turned.
    // Subtracting it makes the pivot land exactly on the position.
    const Point origin = position() - result(pivot);
    result.tx = origin.x;
    result.ty = origin.y;
    return result;
}

Transform DisplayObject::toStage() const {
    // The parent's transform stands on the left because the object's own is applied first.
    return _parent ? _parent->toStage() * transform() : transform();
}

bool DisplayObject::isShown() const {
    return !isRemoved() && isVisible && alpha > 0 && (!_parent || _parent->isShown());
}

}
