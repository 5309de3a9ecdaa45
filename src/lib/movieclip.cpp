/*
 * Plays pictures by making one child visible at a time. After play has settled the range and the
 * base time, showFrame and step take turns through the timer: one shows a picture and sets the
 * timer, the other chooses the next frame, a new pass or the end. Frame n is child n - 1, so the
 * group must hold no other children.
 */
#include "lib/movieclip.h"

#include <sstream>

#include "platform/display/picture.h"

namespace nightfolio {

using namespace platform;

namespace {

constexpr double usualFrameTime = 1000;

}

FrameAnimation::FrameAnimation(Display& display, std::vector<AnimationFrame> frames, Point center, double frameWidth,
                               double frameHeight)
    : DisplayGroup(display, center), _frames(std::move(frames)) {
    require(!_frames.empty(), "An animation needs frames");
    for (const AnimationFrame& frame : _frames) add<Picture>(frame.name, Box::around({}, frameWidth, frameHeight));
    hideFrames();
}

void FrameAnimation::play(AnimationOptions options) {
    if (isRemoved()) return;
    _timer.cancel();
    _options = std::move(options);
    const auto isFrame = [this](int number) { return number >= 1 && number <= getFrameCount(); };
    if (!isFrame(_options.startFrame)) _options.startFrame = 1;
    if (!isFrame(_options.endFrame)) _options.endFrame = getFrameCount();
    // A backward range shrinks to its first frame: 5 to 2 becomes 5 to 5.
    _options.endFrame = std::max(_options.startFrame, _options.endFrame);

    double weights = 0;
    for (int number = _options.startFrame; number <= _options.endFrame; ++number) weights += _frames[number - 1].weight;
    // With a time of 600 and weights 1, 1 and 2, the base is 150, so the last frame stays for 300.
    _baseTime = _options.time ? *_options.time / weights : usualFrameTime;
    console::print((std::ostringstream() << "Starting animation with frame duration: " << _baseTime).str());

    _passesDone = 0;
    _frameEnd = timeline().now();
    showFrame(_options.startFrame);
}

void FrameAnimation::stop() {
    _timer.cancel();
    _current = 1;
    if (std::exchange(_options, {}).remove) removeSelf();
}

void FrameAnimation::showFrame(int number) {
    hideFrames();
    _current = number;
    children()[number - 1]->isVisible = true;
    // Counted from the start, so that the rounding of each frame's time does not add up.
    _frameEnd += _baseTime * _frames[number - 1].weight;
    _timer = timeline().after(_frameEnd - timeline().now(), [this] { step(); });
}

void FrameAnimation::hideFrames() {
    for (const auto& frame : children()) frame->isVisible = false;
}

void FrameAnimation::step() {
    if (_current < _options.endFrame) return showFrame(_current + 1);
    // With loop at 2, the first end counts 1 and starts over, and the second counts 2 and
    // finishes.
    if (_options.loop <= 0 || ++_passesDone < _options.loop) return showFrame(_options.startFrame);
    hideFrames();
    // Copied because stop clears the options, and called last because the callback may start the
    // animation again.
    const Action onComplete = _options.onComplete;
    stop();
    if (onComplete) onComplete();
}

}
