#pragma once

#include <string>

namespace platform {

/// What the app may ask of the system around it.
class AppShell {
public:
    virtual ~AppShell() = default;

    /// An address without a scheme is a path among the resources.
    virtual void openWebPage(const std::string& address) = 0;
    /// The app exits once the current frame is over.
    virtual void quit() = 0;
    virtual void vibrateDevice() = 0;
};

}
