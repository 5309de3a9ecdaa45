/*
 * Moves a test clock forward and checks what stage effects draw, sound and report at known times.
 * Effects are added to the fixture's stage or built on the platform's random source, then started,
 * and the tests read alphas, positions, pixels or a completion counter. Several cases end an
 * effect early, because one that is disposed of or removed must neither call back nor disturb its
 * neighbour.
 */
#include "game/ui/effects.h"

#include <gmock/gmock.h>

#include "game/particles/particles.h"
#include "game/stage/stage.h"
#include "support/test_platform.h"

namespace nightfolio {
namespace {

using platform::Point;

struct EffectsTest : testing::Test, TestPlatform {};

TEST_F(EffectsTest, TheSheetsOfRainSwapBrightness) {
    const auto rain = stage.add<RainEffect>();
    rain->show();
    // The two alphas add up to 0.51: while the first sheet is at 0.01 the second is at 0.5, and
    // 150 ms later they have changed places.
    for (const double first : {0.01, 0.5, 0.01}) {
        wait(150);
        EXPECT_NEAR(rain->children()[0]->alpha, first, 1e-6);
        EXPECT_NEAR(rain->children()[1]->alpha, 0.51 - first, 1e-6);
    }
}

TEST_F(EffectsTest, ThunderSoundsAfterWholeSecondsWithThreeFlashes) {
    Stage audio(platform.mixer, [] { return false; });
    const auto thunder = stage.add<ThunderEffect>(audio, platform.random, ThunderOptions{2, 4});
    thunder->show();
    std::vector<long> peaks;
    while (peaks.size() < 60 && platform.clock.now() < 100'000) {
        platform.advanceFrame();
        // A peak is a frame at full alpha, so a flash may hold it for one frame only, or the
        // groups of three below fall out of step.
        if (thunder->alpha < 1) continue;
        peaks.push_back(std::lround(platform.clock.now()));
        EXPECT_TRUE(audio.isChannelPlaying(5));
    }
    std::set<long> pauses;
    // The gap between the first flashes of two groups is the pause, and the third flash follows
    // the first by 800 ms. Sixty peaks give 19 pauses.
    for (size_t first = 3; first < peaks.size(); first += 3) {
        pauses.insert(peaks[first] - peaks[first - 3]);
        EXPECT_EQ(peaks.at(first + 2) - peaks[first], 800);
    }
    EXPECT_THAT(pauses, testing::ElementsAre(2000, 3000, 4000));
}

TEST_F(EffectsTest, AShakeDiesDownAndMayBeReplacedFromItsOwnCallback) {
    constexpr Point rest{10, 20};
    const auto group = stage.add<platform::DisplayGroup>(rest);
    std::optional<ShakeEffect> shake;
    int completions = 0;
    const std::function<void()> shakeAgain = [&] {
        // emplace destroys the ShakeEffect whose callback is still running, so the count comes
        // first and nothing follows shakeAgain().
        shake.emplace(platform.random, ShakeOptions{group, 20, [&] {
                                                        ++completions;
                                                        shakeAgain();
                                                    }});
        shake->start();
    };
    shakeAgain();
    double farthest = 0;
    for (int framesLeft = 20; framesLeft > 0; --framesLeft) {
        platform.advanceFrame();
        const double offset = std::max(std::abs(group->x - rest.x), std::abs(group->y - rest.y));
        // The bound shrinks from 20 on the first frame to 1 on the twentieth; the callback comes
        // on the twenty-first.
        EXPECT_LE(offset, framesLeft);
        farthest = std::max(farthest, offset);
    }
    EXPECT_GT(farthest, 2);
    EXPECT_EQ(completions, 0);
    platform.advanceFrame();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(group->position(), rest);

    wait(100);
    // The replacement is stopped partway, which must put the group back without a second
    // completion.
    shake->dispose();
    wait(1000);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(group->position(), rest);
}

TEST_F(EffectsTest, TheEyesOpenInThreeStepsAndThenClear) {
    int wakings = 0;
    const WakeUpOptions options{.onComplete = [&] { ++wakings; }};
    const auto eyes = stage.add<WakeUpEffect>(options);
    const auto interrupted = stage.add<WakeUpEffect>(options);
    eyes->start();
    interrupted->start();
    // An opening of 40 puts the upper lid at -40 and the lower at 220; they close to 20 before
    // they part for good.
    for (const auto& [time, opening] : {std::pair{1500, 40}, {1000, 20}, {2000, 180}}) {
        wait(time);
        EXPECT_EQ(eyes->children()[1]->y, -opening);
        EXPECT_EQ(eyes->children()[2]->y, 180 + opening);
    }
    // Both effects share the same options, so wakings would reach 2 if the removed one ran on.
    interrupted.remove();
    wait(1900);
    EXPECT_EQ(wakings, 0);
    wait(100);
    EXPECT_EQ(wakings, 1);
    EXPECT_EQ(eyes->children()[0]->alpha, 0);
}

TEST_F(EffectsTest, AHallucinationSurvivesTheDisposalOfAnother) {
    Particles particles(platform.random.fork());
    const auto leaving = stage.add<HallucinationEffect>(particles);
    const auto entering = stage.add<HallucinationEffect>(particles);
    // Taken before either effect starts, so that the last comparison shows disposal leaving no
    // pixel behind.
    const auto clear = capture().pixels;
    leaving->start();
    entering->start();
    leaving->dispose();
    wait(3000);
    EXPECT_TRUE(capture().pixels != clear);
    entering->dispose();
    EXPECT_TRUE(capture().pixels == clear);
}

}
}
