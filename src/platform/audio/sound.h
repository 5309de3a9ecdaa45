#pragma once

#include <compare>
#include <functional>
#include <optional>

namespace platform {

/// A handle to a loaded clip or stream. It is inert when empty, when its file was missing, and once it is released.
class Sound {
public:
    Sound() = default;

    /// False for the handle of a file that could not be loaded.
    explicit operator bool() const { return _id != 0; }
    auto operator<=>(const Sound&) const = default;  // NOLINT(modernize-use-nullptr): a false alarm

private:
    friend class AudioMixer;
    explicit Sound(int id) : _id(id) {}

    int _id = 0;
};

/// A channel's number, counted from 1, or nothing.
using Channel = std::optional<int>;

constexpr int loopForever = -1;

struct PlayOptions {
    Channel channel{};                   ///< A free one when not given. Whatever plays on a given one is cut off.
    int loops = 0;                       ///< Repeats after the first play, or `loopForever`.
    std::optional<float> volume{};       ///< Sets the channel's volume first.
    std::function<void()> onComplete{};  ///< Called when the sound has played to its end, not when it is stopped.
};

struct FadeOptions {
    int channel = 1;
    double time = 1000;
    float volume = 0;
};

}
