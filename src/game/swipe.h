#pragma once

#include "platform/input/touch.h"

namespace platform {
class DisplayObject;
}

namespace nightfolio {

enum class Swipe { NoSwipe = -1, LeftSwipe, RightSwipe, UpSwipe, DownSwipe };

struct SwipeEvent {
    Swipe swipe;
    platform::DisplayObject& target;
};

struct SwipeOptions {
    double minSwipeDistance = 0;
    std::function<void(const SwipeEvent&)> onSwipe;
};

/// Turns a finger's movement into one of four directions, once a touch. It must outlive the objects it listens to.
class SwipeHelper {
public:
    explicit SwipeHelper(SwipeOptions options) : _options(std::move(options)) {}

    /// Becomes the object's touch listener, and consumes every phase. Several objects may share one.
    void listenTo(platform::DisplayObject& target);
    Swipe calculateSwipe() const;

private:
    void touch(const platform::TouchEvent& event, platform::DisplayObject& target);

    SwipeOptions _options;
    bool _isTouching = false;
    platform::Point _start;
    platform::Point _end;
};

}
