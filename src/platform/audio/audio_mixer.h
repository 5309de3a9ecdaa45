#pragma once

#include <array>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "platform/audio/audio_output.h"
#include "platform/audio/sound.h"

namespace platform {

class Resources;

/// Numbered channels that play clips and streams. What is playing, fades and completion callbacks all follow the
/// frame clock, never the sound card.
///
/// A reserved channel keeps its volume from one sound to the next. Any other returns to full volume when its sound
/// ends, because its next user cannot know what the last one did.
class AudioMixer {
public:
    static constexpr int channelCount = AudioOutput::channelCount;

    AudioMixer(Resources& resources, AudioOutput& output);
    ~AudioMixer();
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    /// Every call gives a new handle; an empty one, after one console line, for a missing or broken file.
    Sound loadSound(const std::string& path);
    Sound loadStream(const std::string& path);
    /// Makes the handle inert. What is playing plays on, except an endless loop on an unreserved channel.
    void release(Sound sound);
    /// Empty for an inert handle.
    std::string pathOf(Sound sound) const;

    /// Channels 1 to `count` are used only when asked for by number.
    void reserveChannels(int count);
    Channel findFreeChannel() const;
    bool isChannelPlaying(int channel) const;
    /// The path of what the channel plays; empty when it is idle.
    std::string playingOn(int channel) const;

    /// Nothing when the handle is inert or no channel is free.
    Channel play(Sound sound, PlayOptions options = {});
    void stop(int channel);

    float volume(int channel) const;
    void setVolume(int channel, float volume);
    void fade(const FadeOptions& options);
    /// Fades the channel to silence and then stops it.
    void fadeOut(int channel, double time);

    void update(double nowMs);
    void suspend();
    void resume();

private:
    struct Loaded {
        std::string path;
        std::shared_ptr<const SoundData> data;
    };
    struct Playback {
        Sound sound;
        std::string path;
        double endsAt = 0;
        std::function<void()> onComplete;
    };
    struct Fade {
        float from = 0;
        float to = 0;
        double startsAt = 0;
        double time = 0;
        bool thenStop = false;
    };
    struct ChannelState {
        std::optional<Playback> playback;
        std::optional<Fade> fade;
        float volume = 1;
    };

    static bool exists(int channel) { return channel >= 1 && channel <= channelCount; }
    ChannelState& state(int channel) { return _channels.at(static_cast<size_t>(channel - 1)); }
    const ChannelState& state(int channel) const { return _channels.at(static_cast<size_t>(channel - 1)); }

    Sound load(const std::string& path, SoundKind kind);
    std::shared_ptr<const SoundData> open(const std::string& path, SoundKind kind);
    void applyVolume(int channel, float volume);
    void startFade(const FadeOptions& options, bool thenStop);
    void advanceFade(int channel);
    void vacate(int channel);

    Resources& _resources;
    AudioOutput& _output;
    std::array<ChannelState, channelCount> _channels;
    std::map<Sound, Loaded> _loaded;
    std::map<std::string, std::weak_ptr<const SoundData>> _opened;
    std::set<std::string> _unplayable;
    int _lastId = 0;
    int _reserved = 0;
    double _clock = 0;  ///< The frame clock without the time spent suspended.
    std::optional<double> _lastUpdate;
    bool _suspended = false;
};

}
