/*
 * Builds the facilities of a run and passes frames, suspension and resumption on to them. Members
 * are initialised in the order of the header, which must keep `resources`, `clock` and `mixer` or
 * `display` ahead of whatever takes them.
 */
#include "platform/platform.h"

namespace platform {

Platform::Platform(const Host& host, const ScreenConfig& screen)
    : deviceInfo(host.deviceInfo),
      shell(host.shell),
      resources(host.resourceDirectory),
      documents(host.dataDirectory / "documents"),
      serviceStorage(host.dataDirectory / "services"),
      random(host.seed),
      mixer(resources, host.audio),
      display(resources, host.media, clock, screen.contentArea(deviceInfo.pixelWidth, deviceInfo.pixelHeight)),
      scenes(display) {}

void Platform::advanceFrame() {
    mixer.update(clock.now() + Clock::frameTime);
    clock.advanceFrame();
}

void Platform::suspend() {
    // Ends a touch under way before the app's listener runs; with no finger down, it does nothing.
    display.touchInput.dispatch(TouchPhase::touchCancel, {});
    if (deviceEvents.onSuspend) deviceEvents.onSuspend();
    mixer.suspend();
}

void Platform::resume() {
    mixer.resume();
}

}
