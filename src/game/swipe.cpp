/*
 * Follows one touch from its down event and reports a direction as soon as the finger has moved
 * far enough, then ignores the rest of that touch. The objects listened to feed the same state.
 */
#include "game/swipe.h"

#include "platform/display/display_object.h"

namespace nightfolio {

void SwipeHelper::listenTo(platform::DisplayObject& target) {
    target.onTouch([this, &target](const platform::TouchEvent& event) {
        touch(event, target);
        return true;
    });
}

void SwipeHelper::touch(const platform::TouchEvent& event, platform::DisplayObject& target) {
    if (event.isDown()) {
        _isTouching = true;
        _start = _end = event.position;
    } else if (event.isMove() || event.isUp()) {
        // A finger that lifted off the objects was never seen to lift, and the next one may slide in from anywhere.
        if (event.start != _start) _isTouching = false;
        _end = event.position;
        // Has to be worked out before the flag is cleared, since without it the answer is NoSwipe.
        const Swipe swipe = calculateSwipe();
        if (event.isUp() || swipe != Swipe::NoSwipe) _isTouching = false;
        if (swipe != Swipe::NoSwipe && _options.onSwipe) _options.onSwipe({swipe, target});
    }
}

Swipe SwipeHelper::calculateSwipe() const {
    const platform::Point moved = _end - _start;
    const double across = std::abs(moved.x), along = std::abs(moved.y);
    if (!_isTouching || std::max(across, along) <= _options.minSwipeDistance) return Swipe::NoSwipe;
    // The longer axis wins and a tie counts as vertical: with a minimum of 20, (-30, 12) is left
    // and (30, 30) is down.
    if (along < across) return moved.x < 0 ? Swipe::LeftSwipe : Swipe::RightSwipe;
    return moved.y < 0 ? Swipe::UpSwipe : Swipe::DownSwipe;
}

}
