/*
 * Plays a clip of three frames on the test clock and reads which child is visible. The weights 1,
 * 1 and 2 divide a pass into four shares, so the third frame stays for two looks.
 */
#include "lib/movieclip.h"

#include <gtest/gtest.h>

#include "support/test_platform.h"

namespace nightfolio {
namespace {

struct FrameAnimationTest : testing::Test, TestPlatform {
    static constexpr const char* picture = "assets/images/instruction.png";
    platform::Ref<FrameAnimation> clip = stage.add<FrameAnimation>(
        std::vector<AnimationFrame>{{picture}, {picture}, {picture, 2}}, platform::Point{}, 40, 40);
    double completedAt = 0;
    platform::Action complete = [this] { completedAt = platform.clock.now(); };

    /// The frames on show at each interval, with a dot after each look.
    std::string watch(int looks, double interval) {
        std::string seen;
        // The wait follows the look, so the first look comes before any time has passed.
        for (int look = 0; look < looks; ++look, wait(interval)) {
            for (size_t index = 0; index < clip->children().size(); ++index) {
                if (clip->children()[index]->isVisible) seen += std::to_string(index + 1);
            }
            seen += '.';
        }
        return seen;
    }
};

TEST_F(FrameAnimationTest, PlaysItsPassesByWeightAndEndsWithNothingOnShow) {
    // An end frame past the last counts as the last. Two passes of four seconds finish at 8000,
    // and the ninth look finds nothing.
    clip->play({.endFrame = 9, .loop = 2, .onComplete = complete});
    EXPECT_EQ(watch(9, 1000), "1.2.3.3.1.2.3.3..");
    EXPECT_NEAR(completedAt, 8000, 1);
}

TEST_F(FrameAnimationTest, APassLastsItsTimeAndMayRemoveTheAnimation) {
    clip->play({.loop = 1, .remove = true, .time = 700, .onComplete = complete});
    wait(1000);
    EXPECT_NEAR(completedAt, 700, 1);
    EXPECT_FALSE(clip);
}

TEST_F(FrameAnimationTest, StoppingHoldsTheFrameUntilTheNextPlay) {
    // Frames 2 and 3 have weights 1 and 2, so 300 gives them 100 and 200; the fourth look is
    // already in the next pass.
    clip->play({.startFrame = 2, .time = 300, .onComplete = complete});
    EXPECT_EQ(watch(4, 100), "2.3.3.2.");
    clip->stop();
    EXPECT_EQ(watch(2, 1000), "3.3.");
    EXPECT_EQ(completedAt, 0);
    clip->play();
    EXPECT_EQ(watch(1, 100), "1.");
}

}
}
