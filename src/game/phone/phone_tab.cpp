/*
 * Draws the tab, slides it in and runs its alert, a blinking light with a shaking icon. The light
 * doubles as the mark that an alert is on, and its timeline carries the wait between shakes, so
 * removing it ends both.
 */
#include "game/phone/phone_tab.h"

#include "game/phone/phone_light.h"
#include "platform/display/display.h"

namespace nightfolio {
namespace {

constexpr double tabWidth = 41;
constexpr double pauseBetweenShakes = 800;
constexpr int shakeAmount = 6;

}

PhoneTab::PhoneTab(platform::Display& display, platform::Random random, const Action& onRelease)
    : DisplayGroup(display, {0, display.contentArea.bottom() - 72}), _random(random) {
    isVisible = false;
    add<Picture>("assets/images/hud/left_tab.png", Box{0, 0, tabWidth, 60});
    // The icon and the light share this group, so they shake together while the tab's background
    // stays still.
    _buttonGroup = add<DisplayGroup>();
    _buttonGroup->add<ImageButton>(iconBox, ButtonOptions{.image = iconFile, .releaseAction = onRelease});
}

void PhoneTab::slideIn() {
    // Already visible means no second slide.
    if (std::exchange(isVisible, true)) return;
    // Starts one tab width beyond the left edge: with the content area at 0, x runs from -41 to 0.
    x = display().contentArea.x - tabWidth;
    timeline().cancelAll();
    tweenTo({.x = x + tabWidth, .time = 250});
}

void PhoneTab::startAlert(std::function<bool()> isRinging) {
    if (_light) return;
    _isRinging = std::move(isRinging);
    _light = _buttonGroup->add<Picture>("assets/images/hud/phone_light.jpg", Box{13, 14, 21, 31});
    blinkPhoneLight(_light);
    shake();
}

void PhoneTab::stopAlert() {
    _shake.reset();
    _light.remove();
}

void PhoneTab::shake() {
    const Action again = [this] {
        // Waits on the light's timeline, so the next shake, which replaces the effect in _shake,
        // isn't started from within that effect's own callback.
        if (_isRinging()) _light->timeline().after(pauseBetweenShakes, [this] { shake(); });
    };
    _shake.emplace(_random, ShakeOptions{_buttonGroup, shakeAmount, again}).start();
}

}
