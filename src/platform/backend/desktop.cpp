/*
 * Connects an app to the desktop through SDL: folders, device details, input and the main loop.
 * `run` handles the waiting events, then advances the platform in frames of fixed length until it
 * has caught up with the wall clock, and presents the result once. Events become touches, keys,
 * and suspend or resume calls, and the accelerometer is sampled before each frame. `_isQuitting`
 * and `_isSuspended` steer the loop: while suspended it advances nothing and sleeps until an event
 * comes.
 */
#include "platform/backend/desktop.h"

#include <SDL.h>

#include <chrono>
#include <thread>

#include "platform/backend/window.h"
#include "platform/platform.h"

namespace platform {
namespace {

using WallClock = std::chrono::steady_clock;

constexpr auto frameDuration = std::chrono::nanoseconds(std::chrono::seconds(1)) / Clock::framesPerSecond;
/// A machine that falls further behind than this plays slower, instead of leaping ahead.
constexpr int mostFramesAtOnce = 4;

}

// An installed program in /usr/bin/ without "assets" beside it gets /usr/share/ and the app's
// name. When SDL cannot tell where the program is, the working directory stands in.
std::filesystem::path findResourceDirectory(const std::string& appName) {
    const std::unique_ptr<char, void (*)(void*)> base(SDL_GetBasePath(), SDL_free);
    const std::filesystem::path beside = base ? base.get() : ".";
    return std::filesystem::exists(beside / "assets") ? beside : (beside / "../share" / appName).lexically_normal();
}

// SDL creates the folder if need be. Without one, the result is a relative path named after the
// app.
std::filesystem::path userDataDirectory(const std::string& appName) {
    const std::unique_ptr<char, void (*)(void*)> path(SDL_GetPrefPath("", appName.c_str()), SDL_free);
    return path ? path.get() : appName.c_str();
}

Desktop::Desktop(Window& window, std::filesystem::path resourceDirectory)
    : _window(window), _resourceDirectory(std::move(resourceDirectory)) {
    SDL_InitSubSystem(SDL_INIT_SENSOR);
    // The first accelerometer that opens is kept. With none, the pointer stays null and sampling
    // does nothing.
    for (int index = 0; index < SDL_NumSensors() && !_accelerometer; ++index) {
        if (SDL_SensorGetDeviceType(index) == SDL_SENSOR_ACCEL) _accelerometer = SDL_SensorOpen(index);
    }
}

Desktop::~Desktop() {
    SDL_QuitSubSystem(SDL_INIT_SENSOR);
}

DeviceInfo Desktop::deviceInfo() const {
    DeviceInfo info{.platformFamily = SDL_GetPlatform(),
                    .pixelWidth = static_cast<int>(_window.pixelSize().x),
                    .pixelHeight = static_cast<int>(_window.pixelSize().y),
                    .hasAccelerometer = _accelerometer != nullptr};
    // The first entry is the user's favourite. The list ends with an entry that has no language,
    // so that check covers an empty list too, and a country may be missing.
    const std::unique_ptr<SDL_Locale, void (*)(void*)> locale(SDL_GetPreferredLocales(), SDL_free);
    if (locale && locale->language) {
        info.interfaceLanguage = info.localeLanguage = locale->language;
        info.localeCountry = locale->country ? locale->country : "";
    }
    return info;
}

void Desktop::run(Platform& platform) {
    auto due = WallClock::now();
    while (!_isQuitting) {
        SDL_Event event;
        // Blocks for one event while suspended, so that a minimized window does not spin the loop.
        if (_isSuspended && SDL_WaitEvent(&event)) handle(event, platform);
        while (SDL_PollEvent(&event)) handle(event, platform);
        if (_isSuspended || _isQuitting) continue;

        const auto now = WallClock::now();
        // Suppose 60 frames a second, about 16.7 ms each. At 40 ms behind, frames run for 0, 16.7
        // and 33.3 ms. At 80 ms, more than four frames, the backlog is dropped and one frame runs.
        // The same happens after a long suspension.
        if (now - due > mostFramesAtOnce * frameDuration) due = now;
        for (; due <= now; due += frameDuration) {
            sampleAccelerometer(platform);
            platform.advanceFrame();
        }
        _window.present(platform.display);
        std::this_thread::sleep_until(due);
    }
}

void Desktop::openWebPage(const std::string& address) {
    const bool isResource = address.find("://") == std::string::npos;
    const std::string url = isResource ? "file://" + (_resourceDirectory / address).string() : address;
    if (SDL_OpenURL(url.c_str()) != 0) console::print("Could not open " + url);
}

void Desktop::handle(const SDL_Event& event, Platform& platform) {
    // SDL reports a finger as the left button too.
    const auto touch = [&](TouchPhase phase, int x, int y) {
        platform.display.touchInput.dispatch(phase, _window.toCanvas({x, y}, platform.display.contentArea));
    };
    switch (event.type) {
        case SDL_QUIT:
            return quit();
        case SDL_WINDOWEVENT:
            return handleWindowEvent(event.window.event, platform);
        case SDL_MOUSEMOTION:
            // Moves are passed on whether or not the button is held.
            return touch(TouchPhase::touchMove, event.motion.x, event.motion.y);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            return touch(event.button.state == SDL_PRESSED ? TouchPhase::touchDown : TouchPhase::touchUp,
                         event.button.x, event.button.y);
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const SDL_Keycode key = event.key.keysym.sym;
            // A held key reports one press, not its repeats.
            if (event.key.repeat || !platform.deviceEvents.onKey) return;
            const bool isBack = key == SDLK_ESCAPE || key == SDLK_AC_BACK;
            return platform.deviceEvents.onKey(
                {isBack ? KeyEvent::back : SDL_GetKeyName(key), event.type == SDL_KEYUP});
        }
        default:
            return;
    }
}

// The exchanges keep suspend and resume in pairs. Restoring a window can bring both a restored and
// a focus event, of which only the first resumes, and gaining focus without having been minimized
// does nothing.
void Desktop::handleWindowEvent(int kind, Platform& platform) {
    _window.invalidate();
    const bool isBack =
        kind == SDL_WINDOWEVENT_RESTORED || kind == SDL_WINDOWEVENT_MAXIMIZED || kind == SDL_WINDOWEVENT_FOCUS_GAINED;
    if (kind == SDL_WINDOWEVENT_MINIMIZED && !std::exchange(_isSuspended, true)) platform.suspend();
    if (isBack && std::exchange(_isSuspended, false)) platform.resume();
}

// Reports the change since the last sample in units of standard gravity, so a device at rest gives
// about zero and a rise of 9.80665 m/s² gives 1. The first sample is compared with itself and
// yields zeros. A failed read leaves the last sample as it was.
void Desktop::sampleAccelerometer(Platform& platform) {
    std::array<float, 3> sample{};
    if (!_accelerometer || SDL_SensorGetData(_accelerometer, sample.data(), sample.size()) != 0) return;
    const auto last = std::exchange(_lastSample, sample).value_or(sample);
    const auto change = [&](size_t axis) { return (sample[axis] - last[axis]) / SDL_STANDARD_GRAVITY; };
    if (const auto listener = platform.deviceEvents.onAccelerometer) listener({change(0), change(1), change(2)});
}

}
