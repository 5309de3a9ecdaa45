#pragma once

#include "drive/headless.h"
#include "platform/backend/window.h"
#include "platform/display/shapes.h"

namespace nightfolio {

/// The platform by itself, with the game's assets and no game, on a screen that shows the whole canvas a pixel a unit.
struct TestPlatform {
    Headless machine{{.pixelWidth = 570, .pixelHeight = 360}};
    platform::Platform platform;
    platform::DisplayGroup& stage = *platform.display.stageRoot;

    /// Or with the files of another folder.
    explicit TestPlatform(const std::filesystem::path& resources = {})
        : platform(hostWith(resources), {{0, 0, 570, 360}, 570, 360}) {}

    void wait(double milliseconds) {
        const double end = platform.clock.now() + milliseconds;
        while (!platform.clock.hasReached(end)) platform.advanceFrame();
    }
    void touch(platform::TouchPhase phase, platform::Point at) { platform.display.touchInput.dispatch(phase, at); }
    void tap(platform::Point at) {
        touch(platform::TouchPhase::touchDown, at);
        touch(platform::TouchPhase::touchUp, at);
    }
    platform::Bitmap capture() { return machine.window().capture(platform.display); }

private:
    platform::Host hostWith(const std::filesystem::path& resources) {
        platform::Host host = machine.host();
        if (!resources.empty()) host.resourceDirectory = resources;
        return host;
    }
};

}
