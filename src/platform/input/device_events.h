#pragma once

#include <functional>
#include <string>

namespace platform {

struct KeyEvent {
    static constexpr const char* back = "back";

    std::string name;
    bool isRelease = false;
};

/// The momentary change of acceleration along the device's axes, in g.
struct Acceleration {
    double instantX = 0;
    double instantY = 0;
    double instantZ = 0;
};

/// What the device tells the app besides touches. Each has at most one listener.
struct DeviceEvents {
    std::function<void(const KeyEvent&)> onKey;
    std::function<void()> onSuspend;
    std::function<void()> onExit;
    /// Called once a frame where there is an accelerometer.
    std::function<void(const Acceleration&)> onAccelerometer;
};

}
