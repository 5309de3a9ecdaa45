#pragma once

#include "platform/display/display_group.h"

namespace nightfolio {

struct AnimationFrame {
    std::string name;  ///< The picture's path.
    double weight = 1;
};

/// Frames count from 1; a number that is no frame's stands for that end of the animation.
struct AnimationOptions {
    int startFrame = 0;
    int endFrame = 0;
    /// The number of passes, or 0 for no end.
    int loop = 0;
    /// Whether the animation removes itself when it stops.
    bool remove = false;
    /// Milliseconds for one pass. Without it, a frame of weight 1 stays for a second.
    std::optional<double> time;
    platform::Action onComplete;
};

/// Pictures shown one at a time, each centred on the group's position.
class FrameAnimation final : public platform::DisplayGroup {
public:
    FrameAnimation(platform::Display& display, std::vector<AnimationFrame> frames, platform::Point center,
                   double frameWidth, double frameHeight);

    void play(AnimationOptions options = {});
    /// Leaves the frame that is on show, and calls nothing back.
    void stop();

    int getCurrentFrame() const { return _current; }
    int getFrameCount() const { return static_cast<int>(_frames.size()); }

private:
    void onRemoved() override { _options = {}; }
    void showFrame(int number);
    void hideFrames();
    void step();

    std::vector<AnimationFrame> _frames;
    AnimationOptions _options;
    double _baseTime = 0;
    double _frameEnd = 0;
    int _current = 1;
    int _passesDone = 0;
    platform::Timer _timer;
};

}
