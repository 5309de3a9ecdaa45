/*
 * One touch handler drives the piece: the down records where it lay, moves shift it from there,
 * and the up passes it to onDrop or onTap. The recorded position doubles as the sign that a drag
 * is on, so a move without a down is declined.
 */
#include "game/location/draggable_piece.h"

namespace nightfolio {

DraggablePiece::DraggablePiece(platform::Display& display, const std::string& path, Point center, Options options)
    : Picture(display, path), _options(std::move(options)) {
    centerAt(center);
    onTouch([this](const TouchEvent& event) {
        if (!event.isDown() && !_takenAt) return false;
        follow(event);
        return true;
    });
}

bool DraggablePiece::isNear(Point point, double reach) const {
    return std::abs(x - point.x) < reach && std::abs(y - point.y) < reach;
}

void DraggablePiece::fixAt(Point center) {
    moveTo(center);
    onTouch({});
}

void DraggablePiece::follow(const TouchEvent& event) {
    if (event.isDown()) {
        _takenAt = position();
        takeTouchFocus();
        toFront();
    } else if (event.isMove()) {
        // Counted from the start of the touch, so clamping never builds up an offset: taken at x
        // 100 with the finger 30 to the right, it wants 130.
        const Point wanted = *_takenAt + event.position - event.start;
        const Box& limits = _options.limits;
        moveTo({std::clamp(wanted.x, limits.x, limits.right()), std::clamp(wanted.y, limits.y, limits.bottom())});
    } else if (event.isUp()) {
        release();
    } else {
        _takenAt.reset();
    }
}

void DraggablePiece::release() {
    constexpr double tapReach = 2;
    const Point takenAt = *std::exchange(_takenAt, std::nullopt);
    // The comparison is strict, so a shift of exactly 2 on either axis is a drop.
    if (!_options.onTap || !isNear(takenAt, tapReach)) return _options.onDrop(*this);
    moveTo(takenAt);
    _options.onTap(*this);
}

}
