/*
 * Turns the driver's bare input into the actions of a patient player. The compound touches wait
 * for the screen to be free, act, and wait again, and all of that waiting goes through
 * `watchUntil` and `passTime`, which also taps captions away. `goTo` repeats single steps from the
 * route table until the wanted scene is reached. Waits and searches are bounded and end in
 * `giveUp`, which throws `Stuck`.
 */
#include "walkthrough/player.h"

#include "game/flow.h"
#include "game/hud.h"
#include "game/inventory/inventory.h"
#include "game/ui/ui.h"
#include "walkthrough/routes.h"

namespace nightfolio::walkthrough {
namespace {

constexpr double frame = platform::Clock::frameTime;
/// Long enough for a caption to fade in, a tab to slide in and the briefcase to open.
constexpr double moment = 300;
/// A caption that has not gone by itself after this long is waiting for a tap.
constexpr double longestCaption = 9000;

// Scenes that pass by themselves. `isBusy` counts them as busy, so `settle` waits them out; the
// empty name stands for having no scene.
const std::set<std::string> interludes{"", "game.chapter", "game.travel", "game.timed", "game.door"};

template <class Test>
std::optional<Box> topmost(const std::vector<platform::Sighting>& sightings, Test matches) {
    // Searched from the back, because what is listed later lies on top.
    const auto found =
        std::find_if(sightings.rbegin(), sightings.rend(), [&](auto& each) { return matches(each.name); });
    return found == sightings.rend() ? std::nullopt : std::optional(found->box);
}

}

std::string Player::scene() const {
    const std::string name = _driver.scene();
    // Cuts through the first dot: "scene.game.travel" becomes "game.travel". A name without a dot
    // stays whole, since `npos + 1` is 0.
    return name.substr(name.find('.') + 1);
}

std::optional<Box> Player::findText(std::string_view part) const {
    return topmost(_driver.texts(), [&](const std::string& text) { return text.find(part) != text.npos; });
}

std::optional<Box> Player::findPicture(std::string_view pathEnd) const {
    return topmost(_driver.pictures(), [&](const std::string& path) { return path.ends_with(pathEnd); });
}

void Player::tap(Point position) {
    // Runs before the input is sent, so if it throws, the touch never happens.
    if (beforeEachMove) beforeEachMove();
    if (!game().device.screen.contains(position)) giveUp("a touch that is on the screen");
    _driver.tap(position);
}

void Player::down(Point position) {
    if (beforeEachMove) beforeEachMove();
    _driver.down(position);
}

void Player::move(Point position) {
    _driver.move(position);
}

void Player::up() {
    _driver.up();
}

void Player::drag(Point from, Point to) {
    down(from);
    // The halfway point gives the drag two movements: from (0, 0) to (100, 40) it passes (50, 20).
    move((from + to) * 0.5);
    move(to);
    up();
}

void Player::wait(double milliseconds) {
    // Waits in whole frames, rounding up: two and a half frames take three. The small tolerance
    // keeps rounding errors in the sum from adding another. The hook runs for each frame, so it
    // can break off a long wait.
    for (double passed = 0; passed < milliseconds - 1e-3; passed += frame) {
        if (beforeEachMove) beforeEachMove();
        _driver.wait(frame);
    }
}

// Unlike `watchUntil`, leaves captions alone.
void Player::waitUntil(const Condition& condition, const std::string& what, double patience) {
    for (double waited = 0; !condition(); waited += frame) {
        if (waited > patience) giveUp(what);
        wait(frame);
    }
}

void Player::settle() {
    watchUntil([this] { return !isBusy() && !game().hud.isCaptionActive(); }, "the screen to settle");
}

void Player::watchUntil(const Condition& condition, const std::string& what, double patience) {
    // Measured by the clock because one call of `passTime` may take a single frame or several
    // seconds. A condition that already holds costs no time.
    const double start = _driver.platform().clock.now();
    while (!condition()) {
        if (_driver.platform().clock.now() - start > patience) giveUp(what);
        passTime();
    }
}

void Player::watchUntilIn(const std::string& name) {
    watchUntil([&] { return isIn(name); }, name);
}

void Player::touch(Point position) {
    settle();
    const auto bar = findPicture("hud/items_bar.png");
    // The items bar would catch a touch meant for the scene beneath it.
    if (bar && bar->contains(position)) closeBriefcase();
    tap(position);
    settle();
}

void Player::touchText(std::string_view part) {
    watchUntil([&] { return !isBusy() && findText(part); }, "the text " + std::string(part), 20'000);
    // No frame passes between the wait and this second look, so the text is still there to be
    // found.
    touch(findText(part)->center());
}

void Player::touchPicture(std::string_view pathEnd) {
    watchUntil([&] { return !isBusy() && findPicture(pathEnd); }, "the picture " + std::string(pathEnd), 20'000);
    // Aims at the middle of the visible part, as a picture may reach past the edge. One spanning x
    // from -40 to 60, on a screen that starts at 0, is touched at 30 and not at 10.
    touch(findPicture(pathEnd)->intersection(game().device.screen).center());
}

void Player::pressBack() {
    touchPicture("hud/back_icon.png");
}

void Player::useItem(const std::string& item, Point target) {
    selectItem(item);
    // A bare tap, because `touch` would close the briefcase if the target lay under its bar.
    // `selectItem` has already settled the screen.
    tap(target);
    settle();
}

void Player::selectItem(const std::string& item) {
    settle();
    wait(moment);
    if (!game().inventory.isOpen()) {
        touchPicture("hud/items_closed.png");
        wait(moment);
    }
    if (const auto icon = findPicture(items::find(item)->imageFile)) tap(icon->center());
    settle();
    // The inventory decides, not the tap, so an icon that was not found ends here as well.
    if (!game().inventory.hasSelectedItem(item)) giveUp(item + " to be selected");
}

void Player::closeBriefcase() {
    if (!game().inventory.isOpen()) return;
    if (const auto tab = findPicture("hud/items_opened.png")) tap(tab->center());
    wait(moment);
}

void Player::goTo(const std::string& name) {
    constexpr int mostSteps = 60;
    // The comma settles the screen before every check, so the scene is never judged in the middle
    // of a change.
    for (int steps = 0; settle(), !isIn(name); ++steps) {
        if (scene().starts_with("innergame.")) {
            pressBack();
            continue;
        }
        // Only the first step is used and the search is repeated after it, so a route that opens,
        // closes or leads elsewhere is taken into account.
        const Route* next = firstStep(game(), scene(), name);
        if (steps == mostSteps) giveUp("a way to " + name);
        // With no way on from here, the scene may be one that moves on by itself.
        next ? next->take(*this) : wait(1000);
    }
}

void Player::giveUp(const std::string& what) const {
    std::string report = "Gave up waiting for " + what + " in " + scene();
    for (const auto& text : _driver.texts()) report += "\n  text: " + text.name;
    throw Stuck(report);
}

bool Player::isBusy() const {
    return game().flow.isFading() || game().platform.scenes.isSwitching() || game().ui.isTouchDisabled() ||
           game().ui.isFadingOutIn() || interludes.contains(scene());
}

void Player::passTime() {
    // Without a caption, or while the screen is busy, one frame passes and nothing is tapped.
    if (!game().hud.isCaptionActive() || isBusy()) return wait(frame);
    wait(moment);
    const auto spot = quietSpot();
    // With no quiet spot, a tap would reach the scene too, so the caption first gets the chance to
    // go by itself.
    for (double waited = 0; !spot && waited < longestCaption && game().hud.isCaptionActive(); waited += frame)
        wait(frame);
    // Checked again because the caption may have gone during the waits, and the tap would then
    // land on the scene. The corner is the last resort.
    if (game().hud.isCaptionActive() && !isBusy()) tap(spot.value_or(game().device.onScreen(2, 2)));
}

/// A tap that dismisses a caption also reaches the scene, so it goes where only the caption is listening.
std::optional<Point> Player::quietSpot() const {
    const Box& screen = game().device.screen;
    for (int down = 2; down < screen.height; down += 35) {
        for (int across = 2; across < screen.width; across += 53) {
            const Point spot = game().device.onScreen(across, down);
            // Called while a caption is up, so a single listener is taken to be the caption's own.
            // The grid tries x 2, 55, 108 and so on, then moves down 35.
            if (game().platform.display.touchInput.listenersAt(spot).size() == 1) return spot;
        }
    }
    return std::nullopt;
}

}
