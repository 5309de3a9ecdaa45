/*
 * Keeps the books on numbered channels and tells an audio output what to start, stop and how loud
 * to be. Loading turns a path into a handle, play ties the handle's data to a channel with a
 * computed end time, and update moves the clock, carries fades on and frees channels whose time is
 * up. The private helpers that take a channel expect its number to have been checked, since state
 * throws for one out of range.
 */
#include "platform/audio/audio_mixer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "platform/console.h"
#include "platform/resources.h"

namespace platform {

AudioMixer::AudioMixer(Resources& resources, AudioOutput& output) : _resources(resources), _output(output) {}

AudioMixer::~AudioMixer() {
    // The output is only held by reference, so its sounds could otherwise play on without the
    // mixer. No completion callback runs here.
    for (int channel = 1; channel <= channelCount; ++channel) _output.stop(channel);
}

Sound AudioMixer::loadSound(const std::string& path) {
    return load(path, SoundKind::clip);
}

Sound AudioMixer::loadStream(const std::string& path) {
    return load(path, SoundKind::stream);
}

Sound AudioMixer::load(const std::string& path, SoundKind kind) {
    if (_unplayable.contains(path)) return {};
    // Weak pointers let handles for one path share their data while anything still owns it; after
    // that the file is opened again. While the data lives, the kind it was first opened as stays
    // in force.
    auto data = _opened[path].lock();
    if (!data) data = open(path, kind);
    if (!data) {
        _unplayable.insert(path);
        return {};
    }
    _opened[path] = data;
    const Sound sound(++_lastId);
    _loaded.emplace(sound, Loaded{path, std::move(data)});
    return sound;
}

std::shared_ptr<const SoundData> AudioMixer::open(const std::string& path, SoundKind kind) {
    const auto file = _resources.find(path);
    if (!file) return nullptr;
    auto data = _output.open(*file, kind);
    if (!data) _resources.reportBroken(path);
    return data;
}

void AudioMixer::release(Sound sound) {
    _loaded.erase(sound);
    for (int channel = _reserved + 1; channel <= channelCount; ++channel) {
        const auto& playback = state(channel).playback;
        // Only an endless sound is stopped, as update would never end it; a finite one runs out by
        // itself.
        if (playback && playback->sound == sound && std::isinf(playback->endsAt)) stop(channel);
    }
}

std::string AudioMixer::pathOf(Sound sound) const {
    const auto found = _loaded.find(sound);
    return found == _loaded.end() ? std::string() : found->second.path;
}

void AudioMixer::reserveChannels(int count) {
    // With a count of 3, channels 1 to 3 are set aside and the search for a free one stops at 4.
    _reserved = std::clamp(count, 0, channelCount);
}

Channel AudioMixer::findFreeChannel() const {
    // From the top down, away from the low numbers that callers ask for by name.
    for (int channel = channelCount; channel > _reserved; --channel) {
        if (!isChannelPlaying(channel)) return channel;
    }
    return std::nullopt;
}

bool AudioMixer::isChannelPlaying(int channel) const {
    return exists(channel) && state(channel).playback;
}

std::string AudioMixer::playingOn(int channel) const {
    return isChannelPlaying(channel) ? state(channel).playback->path : std::string();
}

Channel AudioMixer::play(Sound sound, PlayOptions options) {
    const auto found = _loaded.find(sound);
    const Channel channel = options.channel ? options.channel : findFreeChannel();
    if (found == _loaded.end() || !channel || !exists(*channel)) return std::nullopt;

    const auto& [path, data] = found->second;
    // The sound cut off here gets no onComplete call. As stopping also puts an unreserved channel
    // back to volume 1, the wanted volume has to be set afterwards.
    if (isChannelPlaying(*channel)) stop(*channel);
    if (options.volume) setVolume(*channel, *options.volume);
    const double length =
        options.loops < 0 ? std::numeric_limits<double>::infinity() : data->durationMs * (options.loops + 1);
    state(*channel).playback = Playback{sound, path, _clock + length, std::move(options.onComplete)};
    // Needed even after setVolume above, which does not reach the output while the channel is
    // idle.
    _output.setVolume(*channel, volume(*channel));
    _output.start(*channel, data, options.loops);
    return channel;
}

void AudioMixer::stop(int channel) {
    if (!exists(channel)) return;
    _output.stop(channel);
    vacate(channel);
}

// Clears the mixer's record without touching the output, so that both stop and a natural end can
// use it.
void AudioMixer::vacate(int channel) {
    auto& vacated = state(channel);
    vacated.playback.reset();
    vacated.fade.reset();
    if (channel > _reserved) vacated.volume = 1;
}

float AudioMixer::volume(int channel) const {
    return exists(channel) ? state(channel).volume : 0;
}

void AudioMixer::setVolume(int channel, float volume) {
    if (!exists(channel)) return;
    // A volume set by hand ends a running fade; advanceFade uses applyVolume for its steps to keep
    // its own fade alive.
    state(channel).fade.reset();
    applyVolume(channel, volume);
}

void AudioMixer::applyVolume(int channel, float volume) {
    state(channel).volume = std::clamp(volume, 0.0F, 1.0F);
    if (isChannelPlaying(channel)) _output.setVolume(channel, state(channel).volume);
}

void AudioMixer::fade(const FadeOptions& options) {
    startFade(options, false);
}

void AudioMixer::fadeOut(int channel, double time) {
    startFade({.channel = channel, .time = time, .volume = 0}, true);
}

void AudioMixer::startFade(const FadeOptions& options, bool thenStop) {
    if (!exists(options.channel)) return;
    state(options.channel).fade = Fade{volume(options.channel), options.volume, _clock, options.time, thenStop};
    // Advancing at once makes a fade with time 0 take effect now rather than at the next update.
    advanceFade(options.channel);
}

void AudioMixer::advanceFade(int channel) {
    if (!state(channel).fade) return;
    // A copy, because setVolume below clears the stored fade before thenStop is read.
    const Fade fade = *state(channel).fade;
    const double elapsed = _clock - fade.startsAt;
    if (elapsed < fade.time) {
        // A fade from 1 to 0 over 1000 ms stands at 0.75 after 250 ms.
        applyVolume(channel, std::lerp(fade.from, fade.to, static_cast<float>(elapsed / fade.time)));
        return;
    }
    setVolume(channel, fade.to);
    if (fade.thenStop) stop(channel);
}

void AudioMixer::update(double nowMs) {
    if (_suspended) return;
    // The first update, and the first after a suspension, counts as 0 ms, which keeps the time
    // spent suspended out of the clock.
    const double elapsed = nowMs - _lastUpdate.value_or(nowMs);
    _lastUpdate = nowMs;
    _clock += elapsed;
    _output.advance(elapsed);

    for (int channel = 1; channel <= channelCount; ++channel) {
        advanceFade(channel);
        auto& playback = state(channel).playback;
        if (!playback || playback->endsAt > _clock) continue;
        // The output is not stopped: a sound card runs a little behind the frame clock and has the tail to play.
        const auto onComplete = std::move(playback->onComplete);
        // The channel is freed before the callback runs, so that the callback can start a new
        // sound on it without having it wiped afterwards.
        vacate(channel);
        if (onComplete) onComplete();
    }
}

void AudioMixer::suspend() {
    if (std::exchange(_suspended, true)) return;
    _lastUpdate.reset();
    _output.setPaused(true);
}

void AudioMixer::resume() {
    if (std::exchange(_suspended, false)) _output.setPaused(false);
}

}
