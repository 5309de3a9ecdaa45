#pragma once

#include "platform/audio/audio_mixer.h"
#include "platform/display/display.h"
#include "platform/display/screen_config.h"
#include "platform/input/device_events.h"
#include "platform/random.h"
#include "platform/resources.h"
#include "platform/scenes/scene_manager.h"
#include "platform/services/app_shell.h"
#include "platform/services/device_info.h"
#include "platform/storage/file_storage.h"

namespace platform {

/// What the machine provides: a window's worth for a player, stand-ins for the driver and the tests.
struct Host {
    Media& media;
    AudioOutput& audio;
    AppShell& shell;
    DeviceInfo deviceInfo;
    /// Holds the folder "assets".
    std::filesystem::path resourceDirectory;
    std::filesystem::path dataDirectory;
    std::uint64_t seed = 1;
};

/// Every facility of one run of an app.
class Platform {
public:
    Platform(const Host& host, const ScreenConfig& screen);

    /// Lets one frame of game time pass. Nothing is drawn.
    void advanceFrame();
    void suspend();
    void resume();

    const DeviceInfo deviceInfo;
    AppShell& shell;
    Resources resources;
    FileStorage documents;
    /// For what the platform's own services remember, apart from the app's documents.
    FileStorage serviceStorage;
    Random random;
    Clock clock;
    AudioMixer mixer;
    Display display;
    SceneManager scenes;
    DeviceEvents deviceEvents;
};

}
