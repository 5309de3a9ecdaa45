#pragma once

#include <filesystem>
#include <memory>
#include <vector>

namespace platform {

/// A sound file that is known to be playable. It is decoded only as it plays, so loading one takes no time.
struct SoundData {
    std::filesystem::path file;
    std::vector<char> bytes;  ///< The whole encoded file for a clip; empty for a stream, which is read from `file`.
    double durationMs = 0;
};

enum class SoundKind { clip, stream };

/// Where the mixer's channels end up. An output never reports back, so the game behaves the same with any of them.
class AudioOutput {
public:
    static constexpr int channelCount = 32;

    virtual ~AudioOutput() = default;

    /// Null when the file is not a sound.
    virtual std::shared_ptr<const SoundData> open(const std::filesystem::path& file, SoundKind kind) = 0;

    /// Plays the sound once and then `loops` more times, in place of whatever the channel played.
    virtual void start(int channel, std::shared_ptr<const SoundData> sound, int loops) = 0;
    virtual void stop(int channel) = 0;
    virtual void setVolume(int channel, float volume) = 0;
    virtual void setPaused(bool paused) = 0;

    /// Called once a frame with the time that has passed since the last call.
    virtual void advance(double elapsedMs) = 0;
};

}
