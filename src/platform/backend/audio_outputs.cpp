/*
 * Plays sounds through OpenAL, or nowhere at all, behind one interface. Each channel is a source
 * with a short queue of buffers, which `feed` tops up from a decoder: a thread of its own does
 * this for the sound card, and `advance` does it for the loopback, after rendering as many frames
 * as the elapsed time calls for. The callers and the feeding thread share the voices, so a lock
 * guards them. A current context has to exist before the first voice is made and until the last is
 * gone, and the order of the members sees to that.
 */
#include "platform/backend/audio_outputs.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <array>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>
#include <utility>

#include "platform/backend/sound_decoder.h"
#include "platform/console.h"

namespace platform {
namespace {

/// An OpenAL source that is kept fed from a decoder, far enough ahead to ride out a stalled frame.
class Voice {
public:
    Voice() {
        alGenSources(1, &_source);
        alGenBuffers(bufferCount, _buffers.data());
        // Left and right go straight to the matching output channels, not through virtual speaker
        // positions that could colour them.
        alSourcei(_source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    }
    ~Voice() {
        // The source goes first, as OpenAL refuses to delete a buffer that a source still holds.
        alDeleteSources(1, &_source);
        alDeleteBuffers(bufferCount, _buffers.data());
    }
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;

    void start(std::shared_ptr<const SoundData> sound, int loops) {
        stop();
        _decoder.emplace(std::move(sound), loops);
        // Enough to start on: the rest of the queue is decoded by the next feeds, not all at once by whoever starts.
        feed(startingBufferCount);
    }

    // Setting no buffer drops the whole queue, which OpenAL allows only on a source that is not
    // playing. Every buffer is free afterwards, so `_nextBuffer` may stay where it is.
    void stop() {
        _decoder.reset();
        _isStarted = false;
        alSourceStop(_source);
        alSourcei(_source, AL_BUFFER, AL_NONE);
    }

    void setVolume(float volume) const { alSourcef(_source, AL_GAIN, volume); }

    void feed(int queueLength = bufferCount) {
        if (!_decoder) return;
        // Asked first: a source that runs dry after this is restarted by the next feed, without its spent buffers.
        const bool isPlaying = query(AL_SOURCE_STATE) == AL_PLAYING;
        for (int spent = query(AL_BUFFERS_PROCESSED); spent > 0; --spent) {
            ALuint buffer = 0;
            alSourceUnqueueBuffers(_source, 1, &buffer);
        }
        while (_decoder && query(AL_BUFFERS_QUEUED) < queueLength) queueNextBuffer();
        if (isPlaying) return;
        // The first play of a sound is no dry run. A later one means that the queue ran out in
        // between.
        if (std::exchange(_isStarted, true)) ++dryRuns;
        alSourcePlay(_source);
    }

    static constexpr int buffersPerSecond = 8;
    /// Times that the source ran out before the sound was over.
    int dryRuns = 0;

private:
    // With eight buffers to a second of sound, a full queue lasts about a second and a starting
    // one a quarter of that.
    static constexpr int bufferCount = 8;
    static constexpr int startingBufferCount = 2;

    int query(ALenum property) const {
        ALint value = 0;
        alGetSourcei(_source, property, &value);
        return value;
    }

    // An empty read means that the decoder has nothing more to give. Dropping it turns later feeds
    // into no-ops, while the buffers that are already queued play out.
    void queueNextBuffer() {
        const auto samples = _decoder->read(_decoder->sampleRate() / buffersPerSecond);
        if (samples.empty()) {
            _decoder.reset();
            return;
        }
        // Buffers come back in the order in which they were queued, and `feed` asks for another
        // only while fewer than eight are queued, so the next one in the ring is free.
        const ALuint buffer = _buffers.at(_nextBuffer);
        _nextBuffer = (_nextBuffer + 1) % _buffers.size();
        const auto size = static_cast<ALsizei>(samples.size() * sizeof(float));
        alBufferData(buffer, AL_FORMAT_STEREO_FLOAT32, samples.data(), size, _decoder->sampleRate());
        alSourceQueueBuffers(_source, 1, &buffer);
    }

    ALuint _source = 0;
    std::array<ALuint, bufferCount> _buffers{};
    size_t _nextBuffer = 0;
    std::optional<SoundDecoder> _decoder;
    bool _isStarted = false;
};

struct CloseDevice {
    void operator()(ALCdevice* device) const { alcCloseDevice(device); }
};
struct DestroyContext {
    void operator()(ALCcontext* context) const {
        // A context must not be current when it is destroyed.
        if (alcGetCurrentContext() == context) alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
    }
};

/// An open device whose context is OpenAL's current one, of which a process has only one at a time.
struct Connection {
    std::unique_ptr<ALCdevice, CloseDevice> device;
    // Declared after the device so that it is destroyed before it: a device does not close while
    // it has a context.
    std::unique_ptr<ALCcontext, DestroyContext> context;
};

// Takes ownership of the device at once, so that it is closed again when a later step fails. Null
// attributes ask for the defaults.
std::optional<Connection> connect(ALCdevice* device, const ALCint* attributes) {
    if (!device) return std::nullopt;
    Connection connection;
    connection.device.reset(device);
    connection.context.reset(alcCreateContext(device, attributes));
    if (!connection.context || !alcMakeContextCurrent(connection.context.get())) return std::nullopt;
    return connection;
}

class OpenAlOutput : public virtual AudioOutput {
public:
    explicit OpenAlOutput(Connection connection) : _connection(std::move(connection)) {}

    std::shared_ptr<const SoundData> open(const std::filesystem::path& file, SoundKind kind) override {
        return SoundDecoder::inspect(file, kind);
    }
    void start(int channel, std::shared_ptr<const SoundData> sound, int loops) override {
        const std::scoped_lock lock(_voicesInUse);
        voice(channel).start(std::move(sound), loops);
    }
    void stop(int channel) override {
        const std::scoped_lock lock(_voicesInUse);
        voice(channel).stop();
    }
    void setVolume(int channel, float volume) override {
        const std::scoped_lock lock(_voicesInUse);
        voice(channel).setVolume(volume);
    }
    // The whole device stops mixing while its sources still count as playing, so feeds during a
    // pause do not take them for dry.
    void setPaused(bool paused) override { (paused ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(device()); }
    void advance(double /*elapsedMs*/) override { feed(); }

protected:
    ALCdevice* device() const { return _connection.device.get(); }
    void feed() {
        const std::scoped_lock lock(_voicesInUse);
        for (auto& voice : _voices) voice.feed();
    }
    int countDryRuns() {
        const std::scoped_lock lock(_voicesInUse);
        int count = 0;
        for (const auto& voice : _voices) count += voice.dryRuns;
        return count;
    }

private:
    // Channels count from 1, and `at` throws for a number outside 1 to 32.
    Voice& voice(int channel) { return _voices.at(static_cast<size_t>(channel - 1)); }

    // Declared before the voices, whose constructors need its context to be current.
    Connection _connection;
    std::mutex _voicesInUse;
    std::array<Voice, channelCount> _voices;
};

/// Feeds its voices from a thread of its own, so that however long a frame takes, the music plays on.
class OpenAlDevice final : public OpenAlOutput, public DeviceAudioOutput {
public:
    explicit OpenAlDevice(Connection connection)
        : OpenAlOutput(std::move(connection)), _feeder([this](const std::stop_token& stop) { keepFed(stop); }) {}

    void advance(double /*elapsedMs*/) override {}
    int dryRuns() override { return countDryRuns(); }

private:
    // Nothing notifies `woken`. The wait times out after 1000 / 8 / 4 = 31 ms and a feed follows,
    // or it ends at once when a stop is requested. The mutex guards no data: the wait just needs
    // one.
    void keepFed(const std::stop_token& stop) {
        // A few times a buffer, so that a voice always has most of its queue ahead.
        constexpr auto interval = std::chrono::milliseconds(1000 / Voice::buffersPerSecond / 4);
        std::mutex sleeping;
        std::condition_variable_any woken;
        std::unique_lock lock(sleeping);
        while (!woken.wait_for(lock, stop, interval, [&stop] { return stop.stop_requested(); })) feed();
    }

    // Goes before the base class and its voices do, and its destructor stops and joins the thread,
    // so no feed can touch a voice that is gone.
    std::jthread _feeder;
};

class OpenAlLoopback final : public OpenAlOutput, public LoopbackAudioOutput {
public:
    using OpenAlOutput::OpenAlOutput;

    /// Nothing is mixed between calls to `advance`, so there is nothing to pause.
    void setPaused(bool /*paused*/) override {}

    // Carries the rounding error over, so that the sound keeps pace with the clock. Two calls of
    // 16 ms are 705.6 frames each: the first renders 706 and leaves -0.4, the second has 705.2
    // due, renders 705 and leaves 0.2. A frame is two floats, left and right. Voices are fed last,
    // to replace what the rendering used up.
    void advance(double elapsedMs) override {
        _framesDue += elapsedMs * sampleRate / 1000;
        const auto frames = static_cast<ALCsizei>(std::lround(_framesDue));
        if (frames > 0) {
            _framesDue -= frames;
            const size_t start = _samples.size();
            _samples.resize(start + 2 * static_cast<size_t>(frames));
            alcRenderSamplesSOFT(device(), &_samples[start], frames);
        }
        OpenAlOutput::advance(elapsedMs);
    }

    std::vector<float> takeSamples() override { return std::exchange(_samples, {}); }

private:
    double _framesDue = 0;
    std::vector<float> _samples;
};

class SilentOutput final : public AudioOutput {
public:
    // Inspects even a clip as a stream, so that no encoded file is kept in memory for an output
    // that plays nothing.
    std::shared_ptr<const SoundData> open(const std::filesystem::path& file, SoundKind /*kind*/) override {
        return SoundDecoder::inspect(file, SoundKind::stream);
    }
    void start(int /*channel*/, std::shared_ptr<const SoundData> /*sound*/, int /*loops*/) override {}
    void stop(int /*channel*/) override {}
    void setVolume(int /*channel*/, float /*volume*/) override {}
    void setPaused(bool /*paused*/) override {}
    void advance(double /*elapsedMs*/) override {}
};

}

std::unique_ptr<DeviceAudioOutput> openAudioDevice() {
    auto connection = connect(alcOpenDevice(nullptr), nullptr);
    return connection ? std::make_unique<OpenAlDevice>(std::move(*connection)) : nullptr;
}

std::unique_ptr<AudioOutput> makeDeviceAudioOutput() {
    if (auto device = openAudioDevice()) return device;
    console::print("Audio: No sound device was found. Carrying on without sound.");
    return makeSilentAudioOutput();
}

// The attributes are pairs of name and value, ended by a zero. Stereo floats have to match what
// `advance` makes room for in its samples, and without the limiter loud passages are not turned
// down.
std::unique_ptr<LoopbackAudioOutput> makeLoopbackAudioOutput() {
    // clang-format off
    constexpr std::array<ALCint, 9> attributes{
        ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
        ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
        ALC_FREQUENCY, LoopbackAudioOutput::sampleRate,
        ALC_OUTPUT_LIMITER_SOFT, ALC_FALSE,
        0};
    // clang-format on
    auto connection = connect(alcLoopbackOpenDeviceSOFT(nullptr), attributes.data());
    if (!connection) throw std::runtime_error("OpenAL has no loopback device.");
    return std::make_unique<OpenAlLoopback>(std::move(*connection));
}

std::unique_ptr<AudioOutput> makeSilentAudioOutput() {
    return std::make_unique<SilentOutput>();
}

}
