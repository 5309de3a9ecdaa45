/*
 * Provides the surroundings a windowless run needs: silent audio, an offscreen window and a data
 * directory. Without a directory in the options, the constructor makes a temporary one, which
 * host() then passes on like a given one.
 */
#include "drive/headless.h"

#include <cstdlib>

#include "platform/backend/audio_outputs.h"
#include "platform/backend/desktop.h"
#include "platform/backend/window.h"

namespace nightfolio {

TemporaryDirectory::TemporaryDirectory() {
    std::string pattern = std::filesystem::temp_directory_path() / "nightfolio-XXXXXX";
    // mkdtemp overwrites the six X's in place, so the pattern must be a writable string.
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("No temporary directory can be made.");
    _path = pattern;
}

TemporaryDirectory::~TemporaryDirectory() {
    // With an error code, remove_all reports failure without throwing from the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

Headless::Headless(const Options& options) : _options(options), _audio(platform::makeSilentAudioOutput()) {
    if (_options.dataDirectory.empty()) _options.dataDirectory = _temporaryData.emplace().path();
}

Headless::~Headless() = default;

platform::Host Headless::host() {
    return {_media,
            *_audio,
            *this,
            {.pixelWidth = _options.pixelWidth, .pixelHeight = _options.pixelHeight},
            platform::findResourceDirectory(appName),
            _options.dataDirectory,
            _options.seed};
}

platform::Window& Headless::window() {
    // Later calls return this same window.
    if (!_window) {
        _window = std::make_unique<platform::Window>(
            platform::WindowOptions{.width = _options.pixelWidth, .height = _options.pixelHeight, .isOffscreen = true});
    }
    return *_window;
}

}
