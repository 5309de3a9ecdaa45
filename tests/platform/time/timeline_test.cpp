/*
 * Runs timers and tweens on the test platform's clock, which run.wait moves on, and counts the
 * calls of a shared action. The timeline is built on that clock, so the platform must be declared
 * first.
 */
#include <gtest/gtest.h>

#include "support/test_platform.h"

namespace platform {
namespace {

class Time : public testing::Test {
protected:
    nightfolio::TestPlatform run;
    Timeline timeline{run.platform.clock};
    int calls = 0;
    Action count = [this] { ++calls; };
};

TEST_F(Time, RepeatingTimersKeepTheirSchedule) {
    // 3000 ms hold 60 steps of 50 and 300 of 10, several to a frame; an interval of 0 fires once a
    // frame, 90 times.
    for (const auto& [interval, times, wanted] : {std::tuple{50, Timeline::forever, 60},
                                                  {10, Timeline::forever, 300},
                                                  {0, Timeline::forever, 90},
                                                  {100, 4, 4}}) {
        calls = 0;
        timeline.every(interval, count, times);
        run.wait(3000);
        timeline.cancelAll();
        EXPECT_EQ(calls, wanted) << interval;
    }
}

TEST_F(Time, ATimerMayCancelItselfInTheMiddleOfCatchingUp) {
    Timer timer;
    // At 1 ms a single frame owes many calls; cancelling in the first must drop the rest.
    timer = timeline.every(1, [&] {
        count();
        timer.cancel();
    });
    run.wait(100);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(timer);
}

TEST_F(Time, ATweenStartsFromWhereItsDelayLeavesTheObject) {
    const auto rect = run.stage.add<Rect>(Box{});
    timeline.tween(rect, {.x = 200, .time = 1000, .delay = 500, .onComplete = count});
    run.wait(300);
    rect->x = 100;
    run.wait(700);
    // The tween began at 500 ms from 100, so halfway to 200 it is at 150.
    EXPECT_NEAR(rect->x, 150, 1e-6);
    run.wait(500);
    EXPECT_EQ(rect->x, 200);
    EXPECT_EQ(calls, 1);
}

TEST_F(Time, RemovingAnObjectEndsItsTweensAndTimers) {
    const auto group = run.stage.add<DisplayGroup>();
    const auto rect = group->add<Rect>(Box{});
    timeline.tween(rect, {.alpha = 0, .onComplete = count});
    rect->timeline().after(100, count);
    group.remove();
    run.wait(1000);
    EXPECT_EQ(calls, 0);
}

}
}
