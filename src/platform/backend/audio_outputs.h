#pragma once

#include <memory>
#include <vector>

#include "platform/audio/audio_output.h"

namespace platform {

/// Mixes into memory, as far as the frame clock has advanced.
class LoopbackAudioOutput : public virtual AudioOutput {
public:
    static constexpr int sampleRate = 44100;

    /// What was mixed since the last call: left and right samples in turn.
    virtual std::vector<float> takeSamples() = 0;
};

/// The sound card, or a silent output when there is none.
std::unique_ptr<AudioOutput> makeDeviceAudioOutput();

std::unique_ptr<LoopbackAudioOutput> makeLoopbackAudioOutput();

/// Reads each file's length and decodes nothing.
std::unique_ptr<AudioOutput> makeSilentAudioOutput();

}
