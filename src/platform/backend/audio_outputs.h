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

/// The sound card, whose voices are fed on a thread of their own: a long frame cannot starve them.
class DeviceAudioOutput : public virtual AudioOutput {
public:
    /// How often a voice ran out before its sound was over, which is heard as a stutter.
    virtual int dryRuns() = 0;
};

/// Null when there is no sound card.
std::unique_ptr<DeviceAudioOutput> openAudioDevice();
/// The sound card, or a silent output when there is none.
std::unique_ptr<AudioOutput> makeDeviceAudioOutput();

std::unique_ptr<LoopbackAudioOutput> makeLoopbackAudioOutput();

/// Reads each file's length and decodes nothing.
std::unique_ptr<AudioOutput> makeSilentAudioOutput();

}
