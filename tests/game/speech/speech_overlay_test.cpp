/*
 * Plays speeches by waiting for each line and tapping it away, then looks at the progress record,
 * the scene and the sounds. A speech started over a room changes the story when its last line is
 * dismissed, and one that is interrupted changes nothing. Speeches that have a scene of their own
 * call a function at the end instead.
 */
#include "game/speech/speech_overlay.h"
#include "game/state/office_progress.h"

#include "game/flow.h"
#include "game/state/office_progress.h"
#include "support/talk_bench.h"

namespace nightfolio {
namespace {

class SpeechTest : public TalkBench {
protected:
    void start() { game().speech.start({.scene = room(), .name = "ray_police_office"}); }
    // Each line gets 6 seconds to be written out in full, so that one tap dismisses it.
    void readLines(int count) {
        for (int line = 0; line < count; ++line) {
            player.wait(6000);
            player.tap({285, 180});
        }
    }
    std::vector<std::string> soundsPlaying() {
        std::vector<std::string> paths;
        // Mixer channels count from 1, and an empty path means that nothing plays there.
        for (int channel = 1; channel <= platform::AudioMixer::channelCount; ++channel) {
            if (auto path = game().platform.mixer.playingOn(channel); !path.empty()) paths.push_back(std::move(path));
        }
        return paths;
    }
};

TEST_F(SpeechTest, ThePoliceTurnTheDetectiveOutAfterSevenLines) {
    start();
    readLines(6);
    EXPECT_FALSE(game().record<OfficeProgress>().isCubiclesLocked);
    readLines(1);
    // Looked for right after the last tap, before settling gives the sound time to end.
    EXPECT_THAT(soundsPlaying(), testing::Contains(testing::EndsWith("/sounds/game/door.mp3")));
    player.settle();
    EXPECT_TRUE(game().record<OfficeProgress>().isCubiclesLocked && game().record<OfficeProgress>().isWaitInRayOffice);
    EXPECT_EQ(player.scene(), "game.office.hallway");
    EXPECT_THAT(log, testing::ElementsAre("entered"));
}

TEST_F(SpeechTest, ASpeechCutShortIsNotCompletedAndBeginsAgain) {
    start();
    // One line short of the seven that complete this speech.
    readLines(6);
    game().flow.gotoGameScene(home);
    player.settle();
    EXPECT_FALSE(game().speech.isOpen());
    EXPECT_FALSE(game().record<OfficeProgress>().isCubiclesLocked);
    start();
    player.wait(6000);
    EXPECT_TRUE(player.findText("as soon as you called"));
}

TEST(TalkScenes, RefuseToOpenWithNothingToPlay) {
    for (const char* scene : {"game.speech", "game.dialog"}) {
        // A fresh driver for each scene keeps the first failure from affecting the second.
        Driver driver;
        EXPECT_THROW(
            {
                driver.gotoScene(scene);
                driver.wait(1000);
            },
            platform::ProgrammingError)
            << scene;
    }
}

TEST_F(SpeechTest, TheSpeechSceneGoesOnAfterItsLastLine) {
    bool hasGoneOn = false;
    game().flow.gotoSpeech("pellam", [&] { hasGoneOn = true; });
    readLines(4);
    EXPECT_FALSE(hasGoneOn);
    readLines(1);
    EXPECT_TRUE(hasGoneOn);
}

}
}
