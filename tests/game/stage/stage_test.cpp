/*
 * Checks which music and ambience can be heard by measuring the mixer's output level after a given
 * time. Each tune is a generated file: constant ones are recognised by their level, and the ramp
 * also tells how long it has been playing. The ramp therefore shows whether a tune went on, began
 * again or was started twice. Levels are percentages of full scale, so a file written at 0.8 reads
 * 80.
 */
#include "game/stage/stage.h"

#include "support/audio_bench.h"

namespace nightfolio {
namespace {

class StageTest : public AudioBench {
protected:
    StageTest() {
        writeRamp("assets/music/echoes_of_time.mp3");
        writeLevel("assets/music/menu_ambient.mp3", 0.8F, 100);
        writeLevel("assets/music/game/office_ambient.mp3", 0.6F, 100);
        mixer.reserveChannels(3);
    }

    /// Rises by one level every 100 ms, so that the level tells how long it has been playing.
    void writeRamp(const std::string& path) const {
        std::vector<float> ramp(3 * sampleRate);
        // Index divided by rate is the time in seconds, so the level is 5 after half a second and
        // 30 at the end of the 3 seconds.
        for (size_t index = 0; index < ramp.size(); ++index) ramp[index] = 0.1 * index / sampleRate;
        write(path, ramp);
    }

    bool isMuted = false;
    // Muting is asked through this function, so a test can change the flag while the stage is in
    // use.
    Stage stage{mixer, [this] { return isMuted; }};
};

TEST_F(StageTest, MusicFollowsTheScenesAndPlaysOnBetweenThoseThatShareIt) {
    const std::vector<std::pair<const char*, int>> levels{
        {"scene.menu", 80},
        {"scene.game.office.front", 5},
        {"scene.cellphone.home", 10},
        {"scene.innergame.world", 15},
        {"scene.game.station.lobby", 60},
        {"scene.game.station.front", 5},
        {"scene.game.credits", 0},
    };
    // The rows depend on their order. Three scenes in a row share the ramp, which reads 5, 10 and
    // 15 as it plays on; after the lobby's own music it is back at 5, having begun again.
    for (const auto& [scene, level] : levels) {
        stage.playGameMusic(scene);
        EXPECT_EQ(levelAfter(500), level) << scene;
    }
    stage.playGameMusic("scene.menu");
    // 40 is half of the menu's 80, where the first row had the full level after 500 ms.
    EXPECT_NEAR(levelAfter(1000), 40, 1) << "after a fade-out the next music fades in";
}

TEST_F(StageTest, GameMusicStartsAfreshAfterAnotherTune) {
    stage.playGameMusic("scene.game.office.front");
    listen(1000);
    stage.setBackgroundMusic(stage.loadStream("assets/music/menu_ambient.mp3"));
    EXPECT_EQ(levelAfter(300), 80);
    stage.playGameMusic("scene.game.office.front");
    // 3 is 300 ms into the ramp. Going on from where it was would give 13, and ignoring the
    // request as already playing would leave 80.
    EXPECT_EQ(levelAfter(300), 3);
}

TEST_F(StageTest, AmbienceIsNotRestartedOrDoubled) {
    writeRamp("rain.wav");
    stage.playAmbience("rain.wav");
    listen(1000);
    stage.playAmbience(stage.loadSound("rain.wav"));
    // Two seconds of one unbroken ramp give 20. A restart by the second call would give 10, and a
    // second copy on top 30.
    EXPECT_EQ(levelAfter(1000), 20);
    stage.clearAmbience();
    EXPECT_EQ(levelAfter(200), 0);
}

TEST_F(StageTest, TheSuccessClipIsLoadedAgainOnlyWhenItIsMissing) {
    writeLevel("assets/sounds/game/success.mp3", 0.5F, 100);
    stage.initialize();
    const Sound loaded = stage.successSound;
    stage.loadSuccessSound();
    EXPECT_EQ(stage.successSound, loaded);

    // The result is stored back so that the member no longer holds the disposed sound, which is
    // what makes the next load fetch it again.
    stage.successSound = stage.dispose(stage.successSound);
    stage.loadSuccessSound();
    ASSERT_TRUE(stage.successSound);
    EXPECT_EQ(mixer.pathOf(stage.successSound), "assets/sounds/game/success.mp3");
    stage.playSuccessSound();
    EXPECT_EQ(levelAfter(50), 50);
}

TEST_F(StageTest, NothingIsHeardWhileMutedAndTheSameMusicCanStartAfterwards) {
    writeLevel("rain.wav", 0.1F, 100);
    isMuted = true;
    stage.playGameMusic("scene.menu");
    stage.playAmbience("rain.wav");
    EXPECT_FALSE(stage.play("rain.wav"));
    EXPECT_EQ(levelAfter(50), 0);

    isMuted = false;
    // A request made while muted must not be remembered as the current music, or this repeat would
    // be skipped as already playing. Music at 80 and ambience at 10 add up to 90.
    stage.playGameMusic("scene.menu");
    stage.playAmbience("rain.wav");
    EXPECT_EQ(levelAfter(200), 90);
    stage.stopAll();
    EXPECT_EQ(levelAfter(200), 0);
}

}
}
