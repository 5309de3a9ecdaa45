/*
 * Plays short generated files through the mixer and measures what comes out. Files of constant
 * level make the sum easy to read: levelAfter lets time pass and gives the level in hundredths, so
 * 0.4 at volume 0.5 reads as 20. Channels are numbered from 1, and play returns the one it took,
 * or nothing. The last two tests leave the bench's mixer aside and drive one of their own by
 * passing it the time.
 */
#include <cstdlib>
#include <fstream>
#include <numbers>
#include <thread>

#include "support/audio_bench.h"

namespace platform {
namespace {

using AudioMixerTest = AudioBench;

// A sound card that plays in real time to no one, on any machine. OpenAL reads this once, when it first starts.
const bool isCardSilent = ::setenv("ALSOFT_DRIVERS", "null", 0) == 0;

TEST_F(AudioMixerTest, ChannelsAddUpAtTheirOwnVolumesAndStopSeparately) {
    writeLevel("a.wav", 0.4F, 2000);
    writeLevel("b.wav", 0.1F, 2000);
    mixer.play(mixer.loadStream("a.wav"), {.channel = 1, .volume = 0.5F});
    const Channel other = mixer.play(mixer.loadSound("b.wav"));
    EXPECT_EQ(levelAfter(100), 30);
    mixer.stop(*other);
    EXPECT_EQ(levelAfter(200), 20);
    mixer.play(mixer.loadSound("b.wav"), {.channel = 1, .volume = 1.0F});
    EXPECT_EQ(levelAfter(200), 10) << "a named channel drops what it was playing";
}

TEST_F(AudioMixerTest, LoopsJoinWithoutAGapInEveryFormat) {
    constexpr double pitch = 2 * std::numbers::pi / 100;
    // 13000 samples are 130 whole waves of 100, so a loop without a gap carries the same sine on
    // past its end.
    std::vector<float> tone(13000);
    for (size_t index = 0; index < tone.size(); ++index) tone[index] = 0.5 * std::sin(pitch * index);
    write("tone.wav", tone);
    // MP3 coding pads the sound with silence, which has to be cut away for the waves to meet.
    write("tone.mp3", tone, SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III);

    for (const Sound sound : {mixer.loadSound("tone.wav"), mixer.loadSound("tone.mp3"), mixer.loadStream("tone.mp3")}) {
        mixer.play(sound, {.channel = 1, .loops = loopForever});
        const auto heard = listen(3000);
        double worst = 0;
        // Starts at sample 6500, clear of the onset, and runs across the join at 13000.
        for (size_t index = tone.size() / 2; index < heard.size(); ++index) {
            worst = std::max(worst, std::abs(heard[index] - 0.5 * std::sin(pitch * index)));
        }
        EXPECT_LT(worst, 0.05) << mixer.pathOf(sound);
    }
}

TEST_F(AudioMixerTest, CompletionComesAfterTheLastRepeatAndMayPlayAgain) {
    writeLevel("a.wav", 0.4F, 200);
    writeLevel("b.wav", 0.1F, 200);
    int completions = 0;
    // Two loops mean two repeats after the first playing, so the end comes at 3 x 200 = 600, just
    // after the look at 590.
    mixer.play(mixer.loadSound("a.wav"), {.channel = 2, .loops = 2, .onComplete = [&] {
                                              ++completions;
                                              // The channel is reused from inside its own
                                              // completion, so the mixer must have finished with
                                              // it by then, or it would end the new sound.
                                              mixer.play(mixer.loadSound("b.wav"),
                                                         {.channel = 2, .onComplete = [&] { ++completions; }});
                                          }});
    EXPECT_EQ(levelAfter(590), 40);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(levelAfter(150), 10);
    mixer.stop(2);
    EXPECT_EQ(levelAfter(500), 0);
    EXPECT_EQ(completions, 1) << "a stopped sound never completes";
}

TEST_F(AudioMixerTest, FadesAreEvenAndOnlyAReservedChannelKeepsTheirVolume) {
    writeLevel("a.wav", 0.8F, 100);
    const Sound sound = mixer.loadSound("a.wav");
    mixer.reserveChannels(1);
    // The level is 80 x 0.75 = 60 after 250 and 80 x 0.25 = 20 after 750. Channel 1 is the
    // reserved one, so the next sound there stays silent, while channel 5 is back at 80.
    for (const auto& [channel, nextLevel] : {std::pair{1, 0}, {5, 80}}) {
        mixer.play(sound, {.channel = channel, .loops = loopForever});
        mixer.fadeOut(channel, 1000);
        EXPECT_NEAR(levelAfter(250), 60, 1);
        EXPECT_NEAR(levelAfter(500), 20, 1);
        EXPECT_EQ(levelAfter(400), 0);
        EXPECT_FALSE(mixer.isChannelPlaying(channel));
        mixer.play(sound, {.channel = channel});
        EXPECT_EQ(levelAfter(50), nextLevel);
    }
}

TEST_F(AudioMixerTest, ReservedChannelsAreNeverHandedOut) {
    writeLevel("a.wav", 0.01F, 100);
    mixer.reserveChannels(3);
    // No time passes in the loop, so no channel comes free and it ends once play has none left to
    // give.
    std::set<int> used;
    while (const Channel channel = mixer.play(mixer.loadSound("a.wav"))) used.insert(*channel);
    EXPECT_EQ(used.size(), AudioMixer::channelCount - 3);
    EXPECT_EQ(*used.begin(), 4);
}

TEST_F(AudioMixerTest, ReleasingLetsASoundFinishButEndsAStrayLoop) {
    writeLevel("a.wav", 0.1F, 500);
    const Sound sound = mixer.loadSound("a.wav");
    mixer.play(sound);
    mixer.play(sound, {.loops = loopForever});
    mixer.release(sound);
    EXPECT_FALSE(mixer.play(sound));
    // Both together would read 20, so the loop is already gone; the single sound ends at 500.
    EXPECT_EQ(levelAfter(300), 10);
    EXPECT_EQ(levelAfter(400), 0);
}

TEST_F(AudioMixerTest, TimeSpentSuspendedDoesNotCount) {
    writeLevel("a.wav", 0.4F, 300);
    const Channel channel = mixer.play(mixer.loadSound("a.wav"));
    mixer.suspend();
    EXPECT_TRUE(listen(1000).empty());
    mixer.resume();
    EXPECT_EQ(levelAfter(200), 40);
    EXPECT_TRUE(mixer.isChannelPlaying(*channel));
}

TEST_F(AudioMixerTest, MissingAndBrokenFilesAreReportedAndPlayNothing) {
    std::ofstream(folder.path() / "broken.mp3") << "not a sound";
    for (const char* path : {"absent.mp3", "broken.mp3"}) {
        EXPECT_FALSE(mixer.play(mixer.loadSound(path)));
        EXPECT_TRUE(resources.missing().contains(path));
    }
}

TEST_F(AudioMixerTest, WithoutASoundCardSoundsStillTakeTheirTime) {
    writeLevel("a.wav", 0.4F, 300);
    const auto silence = makeSilentAudioOutput();
    AudioMixer silent(resources, *silence);
    bool isComplete = false;
    // Sets the mixer's clock before the sound starts, so that 300 is its exact end.
    silent.update(0);
    silent.play(silent.loadSound("a.wav"), {.onComplete = [&] { isComplete = true; }});
    silent.update(290);
    EXPECT_FALSE(isComplete);
    silent.update(300);
    EXPECT_TRUE(isComplete);
}

TEST_F(AudioMixerTest, OnTheSoundCardMusicPlaysOnThroughAFrameLongerThanItsQueue) {
    writeLevel("music.wav", 0.4F, 3000);
    const auto card = openAudioDevice();
    ASSERT_TRUE(card && isCardSilent);
    AudioMixer player(resources, *card);
    player.update(0);
    player.play(player.loadStream("music.wav"));
    // The card plays in real time, so the wait has to be real too; the following update reports
    // the same 1500.
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    player.update(1500);
    EXPECT_EQ(card->dryRuns(), 0);
}

}
}
