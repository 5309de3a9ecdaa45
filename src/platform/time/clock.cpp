/*
 * Runs the scheduled steps once a frame. Cancelling only marks the shared state as over;
 * advanceFrame skips it and drops it after the loop.
 */
#include "platform/time/clock.h"

namespace platform {

struct Task::State {
    std::function<void(const Task&)> step;
    bool isOver = false;
};

Task::operator bool() const {
    const auto state = _state.lock();
    return state && !state->isOver;
}

void Task::cancel() const {
    if (const auto state = _state.lock()) state->isOver = true;
}

Task Clock::schedule(std::function<void(const Task&)> step) {
    return Task(_tasks.emplace_back(std::make_shared<Task::State>(Task::State{std::move(step)})));
}

void Clock::advanceFrame() {
    ++_frame;
    // By index: a step may schedule more, which must wait for the next frame.
    for (size_t index = 0, count = _tasks.size(); index < count; ++index) {
        // A copy, not a reference: a step that schedules more can make the vector reallocate.
        const auto state = _tasks[index];
        if (!state->isOver) state->step(Task(state));
    }
    std::erase_if(_tasks, [](const auto& state) { return state->isOver; });
}

}
