#pragma once

#include <optional>

#include "platform/display/ref.h"
#include "platform/time/clock.h"

namespace platform {

class DisplayObject;

enum class Easing { linear, inQuad, outQuad, inOutQuad };

/// Where a tween takes its object. It starts from the values that the object has when the delay is over.
struct TweenOptions {
    std::optional<double> alpha;
    std::optional<double> x;
    std::optional<double> y;
    std::optional<double> xScale;
    std::optional<double> yScale;
    std::optional<double> rotation;
    std::optional<double> width;
    std::optional<double> height;
    double time = 500;
    double delay = 0;
    Easing easing = Easing::linear;
    Action onComplete;
};

/// Starts timers, tweens and frame ticks, and owns them: they end with it. Times are in milliseconds.
class Timeline {
public:
    static constexpr int forever = -1;

    explicit Timeline(Clock& clock) : _clock(clock) {}
    ~Timeline() { cancelAll(); }
    Timeline(const Timeline&) = delete;
    Timeline& operator=(const Timeline&) = delete;

    double now() const { return _clock.now(); }

    Timer after(double delay, Action action);
    /// Keeps its schedule, if need be by firing more than once in a frame.
    Timer every(double interval, Action action, int times = forever);
    FrameTick everyFrame(Action action);
    /// A tween whose object is removed ends there, without its callback.
    Tween tween(const Ref<DisplayObject>& object, TweenOptions options);
    /// Fades `from` out while `to` fades in.
    Tween crossDissolve(const Ref<DisplayObject>& from, const Ref<DisplayObject>& to, double time, double delay = 0,
                        Action onComplete = {});
    /// For anything else that changes over time: `step` gets the progress on every frame, and 1 on the last.
    Tween animate(double time, std::function<void(double)> step, Action onComplete = {});

    void cancelAll();
    /// Cancels all, and ignores whatever is started from now on.
    void close();

private:
    /// `step` gives false to end the tween early.
    Tween run(double time, double delay, std::function<bool(double)> step, Action onComplete);
    Task track(std::function<void(const Task&)> step);

    Clock& _clock;
    std::vector<Task> _tasks;
    bool _isClosed = false;
};

}
