#pragma once

#include <memory>
#include <vector>

#include "app/options.h"
#include "platform/backend/sdl_media.h"
#include "platform/platform.h"

namespace platform {
class Window;
}

namespace nightfolio {

/// A fresh directory that goes with the object.
class TemporaryDirectory {
public:
    TemporaryDirectory();
    ~TemporaryDirectory();
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;

    const std::filesystem::path& path() const { return _path; }

private:
    std::filesystem::path _path;
};

/// A machine with no window, no sound and no browser. It only notes what it is asked for.
class Headless final : public platform::AppShell {
public:
    explicit Headless(const Options& options);
    ~Headless() override;

    platform::Host host();
    /// GL is started by the first call.
    platform::Window& window();

    void openWebPage(const std::string& address) override { openedPages.push_back(address); }
    void quit() override { isQuitting = true; }
    void vibrateDevice() override { ++vibrations; }

    std::vector<std::string> openedPages;
    bool isQuitting = false;
    int vibrations = 0;

private:
    Options _options;
    std::optional<TemporaryDirectory> _temporaryData;
    platform::SdlMedia _media;
    std::unique_ptr<platform::AudioOutput> _audio;
    std::unique_ptr<platform::Window> _window;
};

}
