#pragma once

#include <array>
#include <filesystem>
#include <optional>

#include "platform/services/app_shell.h"
#include "platform/services/device_info.h"

struct _SDL_Sensor;  // NOLINT(bugprone-reserved-identifier): the name that SDL declares
union SDL_Event;

namespace platform {

class Platform;
class Window;

/// The folder that holds "assets": beside the program in a build, under share/ once installed.
std::filesystem::path findResourceDirectory(const std::string& appName);
std::filesystem::path userDataDirectory(const std::string& appName);

/// Runs an app in a window, against the wall clock.
class Desktop final : public AppShell {
public:
    Desktop(Window& window, std::filesystem::path resourceDirectory);
    ~Desktop() override;
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;

    DeviceInfo deviceInfo() const;
    /// Returns when the app quits, its window is closed or the process is told to stop.
    void run(Platform& platform);

    void openWebPage(const std::string& address) override;
    void quit() override { _isQuitting = true; }
    void vibrateDevice() override {}

private:
    void handle(const SDL_Event& event, Platform& platform);
    void handleWindowEvent(int kind, Platform& platform);
    void sampleAccelerometer(Platform& platform);

    Window& _window;
    std::filesystem::path _resourceDirectory;
    _SDL_Sensor* _accelerometer = nullptr;
    std::optional<std::array<float, 3>> _lastSample;
    bool _isQuitting = false;
    bool _isSuspended = false;
};

}
