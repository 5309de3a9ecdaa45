#pragma once

#include "platform/display/display_group.h"

namespace platform {
class Random;
}

// All but the shake are display objects: `layer.add<RainEffect>()->show()`. They end when they are removed.

namespace nightfolio {

class Particles;
class Stage;

/// Two sheets of rain that flicker by turns.
class RainEffect final : public platform::DisplayGroup {
public:
    explicit RainEffect(platform::Display& display);

    void show();
};

/// The pause before each thunder, in whole seconds.
struct ThunderOptions {
    int minSeconds = 4;
    int maxSeconds = 12;
};

/// Now and then a thunderclap, with three flashes.
class ThunderEffect final : public platform::DisplayGroup {
public:
    ThunderEffect(platform::Display& display, Stage& stage, platform::Random& random, ThunderOptions options = {});

    void show();

private:
    void flash(int fadesLeft);

    Stage& _stage;
    platform::Random& _random;
    ThunderOptions _options;
    platform::Timer _next;
};

struct ShakeOptions {
    platform::Ref<platform::DisplayObject> group;
    /// The number of frames, and the largest offset of the first.
    int amount = 0;
    /// May destroy the shake, and start another.
    platform::Action onComplete;
};

/// Shakes a group, less with every frame. Keep it in a std::optional: destroying it disposes of it.
class ShakeEffect {
public:
    ShakeEffect(platform::Random& random, ShakeOptions options);
    ~ShakeEffect() { dispose(); }
    ShakeEffect(const ShakeEffect&) = delete;
    ShakeEffect& operator=(const ShakeEffect&) = delete;

    void start();
    /// Puts the group back at once, and calls nothing.
    void dispose();
    bool isDisposed() const { return _isDisposed; }

private:
    void step();

    platform::Random& _random;
    ShakeOptions _options;
    platform::Point _rest;
    platform::FrameTick _tick;
    bool _isDisposed = false;
};

struct WakeUpOptions {
    /// Taken in behind the lids, and faded once they are open. By default a white haze.
    platform::Ref<platform::DisplayObject> blurImage;
    platform::Action onComplete;
};

/// Closed eyelids that open, over six and a half seconds.
class WakeUpEffect final : public platform::DisplayGroup {
public:
    explicit WakeUpEffect(platform::Display& display, WakeUpOptions options = {});

    void start();

private:
    void onRemoved() override { _options = {}; }
    void openTo(double opening, double time, platform::Action then);

    WakeUpOptions _options;
    platform::Ref<platform::DisplayObject> _topLid;
    platform::Ref<platform::DisplayObject> _bottomLid;
};

/// The spots and clouds that drift over the ward until the detective is cured.
class HallucinationEffect final : public platform::DisplayGroup {
public:
    HallucinationEffect(platform::Display& display, Particles& particles);

    void start();
    /// Wipes its own particles, and no other scene's.
    void dispose() { clearChildren(); }
};

}
