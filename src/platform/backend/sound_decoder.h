#pragma once

#include <sndfile.h>

#include <memory>
#include <vector>

#include "platform/audio/audio_output.h"

namespace platform {

/// Turns a sound into stereo samples, a stretch at a time, with its repeats joined end to end.
class SoundDecoder {
public:
    /// Checks the file and measures it; null when it is not a mono or stereo sound.
    static std::shared_ptr<const SoundData> inspect(const std::filesystem::path& file, SoundKind kind);

    SoundDecoder(std::shared_ptr<const SoundData> sound, int loops);
    ~SoundDecoder();
    SoundDecoder(const SoundDecoder&) = delete;
    SoundDecoder& operator=(const SoundDecoder&) = delete;

    int sampleRate() const { return _info.samplerate; }

    /// Up to `frames` pairs of left and right samples; empty once the last repeat is over.
    std::vector<float> read(sf_count_t frames);

private:
    SNDFILE* openBytes();
    bool rewind();

    std::shared_ptr<const SoundData> _sound;
    int _loopsLeft;
    sf_count_t _bytePosition = 0;
    sf_count_t _framesThisPass = 0;
    SF_INFO _info{};
    SNDFILE* _file = nullptr;
};

}
