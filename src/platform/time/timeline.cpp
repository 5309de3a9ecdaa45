/*
 * Builds every timer, tween and frame tick out of steps on the clock. The tweening methods reduce
 * their work to a function of progress from 0 to 1 and leave the delay, the last frame and the
 * callback to run. Everything passes through track, which schedules the step and keeps its handle,
 * so that cancelAll can reach it.
 */
#include "platform/time/timeline.h"

#include <algorithm>
#include <cmath>

#include "platform/display/display_object.h"

namespace platform {
namespace {

double eased(Easing easing, double t) {
    switch (easing) {
        case Easing::inQuad:
            return t * t;
        case Easing::outQuad:
            return t * (2 - t);
        case Easing::inOutQuad:
            return t < 0.5 ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case Easing::linear:
            break;
    }
    return t;
}

struct Track {
    double DisplayObject::*field;
    double to;
    std::optional<double> from;
};

std::vector<Track> tracksOf(const TweenOptions& options) {
    std::vector<Track> tracks;
    for (const auto& [field, to] : {std::pair{&DisplayObject::alpha, options.alpha},
                                    {&DisplayObject::x, options.x},
                                    {&DisplayObject::y, options.y},
                                    {&DisplayObject::xScale, options.xScale},
                                    {&DisplayObject::yScale, options.yScale},
                                    {&DisplayObject::rotation, options.rotation},
                                    {&DisplayObject::width, options.width},
                                    {&DisplayObject::height, options.height}}) {
        // Fields without a target get no track, so tweens of different fields can run on one
        // object at once.
        if (to) tracks.push_back({field, *to});
    }
    return tracks;
}

}

Timer Timeline::after(double delay, Action action) {
    return every(delay, std::move(action), 1);
}

Timer Timeline::every(double interval, Action action, int times) {
    return track([&clock = _clock, due = now() + interval, interval, action = std::move(action),
                  times](const Task& self) mutable {
        // At 30 frames a second, an interval of 10 started at 0 fires three times on the first
        // frame, for 10, 20 and 30. Testing self each time lets the action cancel the rounds still
        // owed.
        while (self && clock.hasReached(due)) {
            // Without an interval the next round waits for the next frame; otherwise this loop
            // would not end.
            due = interval > 0 ? due + interval : clock.now() + Clock::frameTime;
            // Counted before the action runs, so even a count of 0 fires once.
            if (times != forever && --times <= 0) self.cancel();
            if (action) action();
        }
    });
}

FrameTick Timeline::everyFrame(Action action) {
    return track([action = std::move(action)](const Task&) { action(); });
}

Tween Timeline::tween(const Ref<DisplayObject>& object, TweenOptions options) {
    auto step = [object, tracks = tracksOf(options), easing = options.easing](double progress) mutable {
        if (!object) return false;
        for (Track& track : tracks) {
            double& value = (*object).*track.field;
            if (!track.from) track.from = value;
            value = std::lerp(*track.from, track.to, eased(easing, progress));
        }
        return true;
    };
    return run(options.time, options.delay, std::move(step), std::move(options.onComplete));
}

Tween Timeline::crossDissolve(const Ref<DisplayObject>& from, const Ref<DisplayObject>& to, double time, double delay,
                              Action onComplete) {
    auto step = [from, to](double progress) {
        if (from) from->alpha = 1 - progress;
        if (to) to->alpha = progress;
        // Goes on while either object is left, so losing one does not stop the other's fade.
        return from || to;
    };
    return run(time, delay, step, std::move(onComplete));
}

Tween Timeline::animate(double time, std::function<void(double)> step, Action onComplete) {
    auto toTheEnd = [step = std::move(step)](double progress) {
        step(progress);
        return true;
    };
    return run(time, 0, std::move(toTheEnd), std::move(onComplete));
}

void Timeline::cancelAll() {
    for (const Task& task : _tasks) task.cancel();
    _tasks.clear();
}

void Timeline::close() {
    cancelAll();
    _isClosed = true;
}

Tween Timeline::run(double time, double delay, std::function<bool(double)> step, Action onComplete) {
    return track([&clock = _clock, start = now() + delay, time, step = std::move(step),
                  onComplete = std::move(onComplete)](const Task& self) {
        if (!clock.hasReached(start)) return;
        // A time of 0 is last as soon as it starts, which keeps the division below from dividing
        // by zero. A time of 100 without delay gives about 0.33, 0.67 and 1 on three frames.
        const bool isLast = clock.hasReached(start + time);
        // hasReached forgives a tiny shortfall, so the difference can be just under 0 and is
        // raised to it.
        if (!step(isLast ? 1 : std::max(0.0, (clock.now() - start) / time))) self.cancel();
        // The step may have ended or cancelled the tween on its last frame, and then the callback
        // is not called.
        if (!isLast || !self) return;
        self.cancel();
        if (onComplete) onComplete();
    });
}

Task Timeline::track(std::function<void(const Task&)> step) {
    // The step is dropped unscheduled, and the caller gets an empty handle.
    if (_isClosed) return {};
    // Handles of finished tasks are swept out only when the vector is full, so it grows only if
    // all of them are still live.
    if (_tasks.size() == _tasks.capacity()) std::erase_if(_tasks, [](const Task& task) { return !task; });
    return _tasks.emplace_back(_clock.schedule(std::move(step)));
}

}
