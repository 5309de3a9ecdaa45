#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace platform {

using Action = std::function<void()>;

/// A handle to something that runs on the clock. It is inert when empty, and once its work is over or cancelled.
class Task {
public:
    Task() = default;

    /// Whether it has yet to finish. False already inside its last callback.
    explicit operator bool() const;
    void cancel() const;

private:
    friend class Clock;
    struct State;
    explicit Task(std::weak_ptr<State> state) : _state(std::move(state)) {}

    std::weak_ptr<State> _state;
};

using Timer = Task;
using Tween = Task;
using FrameTick = Task;

/// Game time, which moves in whole frames whatever the wall clock does. Work is put on it through a Timeline.
class Clock {
public:
    static constexpr int framesPerSecond = 30;
    static constexpr double frameTime = 1000.0 / framesPerSecond;

    /// Milliseconds since the start.
    double now() const { return static_cast<double>(_frame) * frameTime; }
    /// Whether the moment has come, forgiving the rounding of thirds of a millisecond.
    bool hasReached(double moment) const { return now() >= moment - 1e-6; }

    /// Calls `step` on every frame after this one, in the order of scheduling, until it cancels the task it is given.
    Task schedule(std::function<void(const Task&)> step);
    void advanceFrame();

private:
    long long _frame = 0;
    std::vector<std::shared_ptr<Task::State>> _tasks;
};

}
