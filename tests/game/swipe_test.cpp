/*
 * Sends touches across a square from 50 to 150 on both axes and collects the swipes reported.
 */
#include "game/swipe.h"

#include <gtest/gtest.h>

#include "support/test_platform.h"

namespace nightfolio {
namespace {

using platform::Point;
using enum platform::TouchPhase;

struct SwipeTest : testing::Test, TestPlatform {
    std::vector<Swipe> swipes;
    // The 10 is the distance a finger must exceed to count as a swipe.
    SwipeHelper listener{{10, [this](const SwipeEvent& event) { swipes.push_back(event.swipe); }}};

    SwipeTest() { listener.listenTo(*stage.add<platform::Rect>(platform::Box{50, 50, 100, 100})); }

    std::vector<Swipe> drag(Point from, Point through, Point to) {
        touch(touchDown, from);
        touch(touchMove, through);
        touch(touchUp, to);
        // Hands over the collected swipes and leaves the list empty for the next drag.
        return std::exchange(swipes, {});
    }
};

// Equal distances count as vertical, so 12 right and 12 down is a down swipe. Exactly 10 gives
// nothing.
TEST_F(SwipeTest, ATouchGivesAtMostOneDirection) {
    const std::vector<std::pair<Point, std::vector<Swipe>>> cases{
        {{100, 85}, {Swipe::UpSwipe}},
        {{112, 112}, {Swipe::DownSwipe}},
        {{115, 104}, {Swipe::RightSwipe}},
        {{85, 100}, {Swipe::LeftSwipe}},
        {{100, 110}, {}},
    };
    for (const auto& [end, expected] : cases) EXPECT_EQ(drag({100, 100}, end, end), expected) << end.x << ' ' << end.y;
}

TEST_F(SwipeTest, AFingerThatSlidesInFromOutsideIsNoSwipe) {
    // This drag begins inside and leaves over the edge at 150; the next begins outside, at y 10,
    // and moves in.
    EXPECT_TRUE(drag({145, 100}, {160, 100}, {160, 100}).empty());
    EXPECT_TRUE(drag({100, 10}, {100, 60}, {100, 90}).empty());
}

}
}
