#pragma once

#include <gtest/gtest.h>
#include <sndfile.h>

#include <cmath>

#include "platform/audio/audio_mixer.h"
#include "platform/backend/audio_outputs.h"
#include "platform/resources.h"
#include "support/scratch_folder.h"

/// A mixer whose output can be heard sample by sample, and sounds made to measure.
class AudioBench : public testing::Test {
protected:
    static constexpr int sampleRate = platform::LoopbackAudioOutput::sampleRate;

    AudioBench() { mixer.update(0); }

    void write(const std::string& path, const std::vector<float>& samples,
               int format = SF_FORMAT_WAV | SF_FORMAT_FLOAT) const {
        std::filesystem::create_directories((folder.path() / path).parent_path());
        SF_INFO info{.samplerate = sampleRate, .channels = 1, .format = format};
        SNDFILE* file = sf_open((folder.path() / path).c_str(), SFM_WRITE, &info);
        ASSERT_NE(file, nullptr);
        sf_write_float(file, samples.data(), std::ssize(samples));
        sf_close(file);
    }

    /// A sound that holds one level, by which it is known in the mix.
    void writeLevel(const std::string& path, float level, int milliseconds) const {
        write(path, std::vector<float>(milliseconds * sampleRate / 1000, level));
    }

    /// Lets time pass in steps of 10 ms, and gives the left ear's samples.
    std::vector<float> listen(int milliseconds) {
        for (int step = 0; step < milliseconds / 10; ++step) mixer.update(now += 10);
        const std::vector<float> stereo = output->takeSamples();
        std::vector<float> left;
        for (size_t index = 0; index < stereo.size(); index += 2) left.push_back(stereo[index]);
        return left;
    }

    /// In hundredths of full scale.
    int levelAfter(int milliseconds) { return static_cast<int>(std::lround(100 * listen(milliseconds).back())); }

    ScratchFolder folder;
    platform::Resources resources{folder.path()};
    std::unique_ptr<platform::LoopbackAudioOutput> output = platform::makeLoopbackAudioOutput();
    platform::AudioMixer mixer{resources, *output};
    double now = 0;
};
