/*
 * Starts the game on a desktop. main reads the options, hands them to play and turns a standard
 * exception into a printed message and exit code 1; play sets up the window and the services, then
 * runs the app until the desktop's loop returns.
 */
#include <random>

#include "app/app.h"
#include "app/options.h"
#include "platform/backend/audio_outputs.h"
#include "platform/backend/desktop.h"
#include "platform/backend/sdl_media.h"
#include "platform/backend/window.h"

namespace nightfolio {
namespace {

void play(const Options& options) {
    const auto resources = platform::findResourceDirectory(appName);
    platform::Window window({"Nightfolio", options.pixelWidth, options.pixelHeight, options.isFullscreen});
    window.setIcon(resources / "assets/images/icon.png");
    platform::Desktop desktop(window, resources);
    platform::SdlMedia media;
    const auto audio = platform::makeDeviceAudioOutput();
    const auto data = options.dataDirectory.empty() ? platform::userDataDirectory(appName) : options.dataDirectory;

    // Declared last so that it is destroyed first, while the window, media and audio output it was
    // given still exist.
    App app({media, *audio, desktop, desktop.deviceInfo(), resources, data, std::random_device()()},
            options.checkpoint);
    desktop.run(app.platform);
    app.exit();
}

}
}

int main(int argumentCount, char** arguments) {
    using namespace nightfolio;
    try {
        Options options;
        // A status ends the program with that code before any window opens.
        if (const auto status = parseOptions(Program::game, argumentCount, arguments, options)) return *status;
        play(options);
        return 0;
    } catch (const std::exception& error) {
        platform::console::print(error.what());
        return 1;
    }
}
