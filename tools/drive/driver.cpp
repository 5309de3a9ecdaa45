/*
 * Drives the whole app without a person: each touch, key or command is carried out at once,
 * followed by at least one frame where it needs one, and written to a transcript that can be
 * replayed as a script. Waited frames are counted and written as one line before the next command,
 * so the replay keeps the same timing. When the game quits or restarts, the App is replaced while
 * the machine stays, so references from game() and platform() do not outlive a relaunch.
 */
#include "drive/driver.h"

#include <charconv>

#include "app/app.h"
#include "game/flow.h"
#include "platform/backend/window.h"
#include "platform/display/shapes.h"

namespace nightfolio {
namespace {

using platform::Clock;
using platform::TouchPhase;

/// The shortest text that reads back as the very same numbers.
std::string written(Point point) {
    // Room enough: a double's shortest form takes at most 24 characters, so two and a space need
    // 49.
    std::array<char, 64> text{};
    char* end = std::to_chars(text.begin(), text.end(), point.x).ptr;
    *end++ = ' ';
    return {text.data(), std::to_chars(end, text.end(), point.y).ptr};
}

std::string waitLine(long frames) {
    return frames > 0 ? "wait " + std::to_string(frames * 1000 / Clock::framesPerSecond) + "\n" : "";
}

}

Driver::Driver(const Options& options)
    : _machine(options), _app(std::make_unique<App>(_machine.host(), options.checkpoint)) {}

Driver::~Driver() = default;

void Driver::tap(Point position) {
    // One line stands for both phases and both of their frames, which the replay's own tap runs
    // again.
    record("tap " + written(position));
    touch(TouchPhase::touchDown, position);
    touch(TouchPhase::touchUp, position);
}

void Driver::down(Point position) {
    record("down " + written(position));
    touch(TouchPhase::touchDown, position);
}

void Driver::move(Point position) {
    record("move " + written(position));
    touch(TouchPhase::touchMove, position);
}

void Driver::up() {
    record("up");
    // Lifts the finger where it last was, as touch() remembered it.
    touch(TouchPhase::touchUp, _finger);
}

void Driver::back() {
    record("back");
    // Press and release both arrive before the one frame that follows.
    for (const bool isRelease : {false, true}) platform().deviceEvents.onKey({platform::KeyEvent::back, isRelease});
    advanceFrame();
}

void Driver::wait(double milliseconds) {
    // Rounds up to whole frames: at 1000/60 ms a frame, 83 ms takes five. The small margin keeps
    // rounding errors in the sum from adding a sixth frame to a wait of exactly five.
    for (double passed = 0; passed < milliseconds - 1e-3; passed += Clock::frameTime) {
        ++_framesWaited;
        advanceFrame();
    }
}

void Driver::restart() {
    record("restart");
    relaunch();
}

void Driver::gotoScene(const std::string& name) {
    record("goto " + name);
    // An active game is kept. Otherwise the saved one is loaded, and a new one is started if there
    // is none or it does not load.
    if (!game().isActive() && !(game().hasSavedGame() && game().load())) game().startNew();
    game().edit().showChapterHeading = false;
    game().flow.cancelFade();
    game().flow.gotoGameScene(name, Effect::none);
    advanceFrame();
}

std::string Driver::scene() const {
    const platform::Scene* front = platform().scenes.frontScene();
    return front ? front->name() : "";
}

std::vector<platform::Sighting> Driver::texts() const {
    return shownTexts(platform().display);
}

std::vector<platform::Sighting> Driver::pictures() const {
    return shownPictures(platform().display);
}

platform::Bitmap Driver::capture(bool outlinesRegions) {
    platform::Display& display = platform().display;
    const auto outlines = display.stageRoot->add<DisplayGroup>();
    // The boxes are gathered before the first outline is added, so the outlines are not among
    // them.
    for (const Box& box : outlinesRegions ? touchableBoxes(display) : std::vector<Box>{}) {
        const auto outline = outlines->add<platform::RoundedRect>(box, 0, Color{0, 0, 0, 0});
        outline->strokeWidth = 0.75;
        outline->strokeColor = {0.2, 1, 0.2};
    }
    platform::Bitmap frame = _machine.window().capture(display);
    // The outlines were there for the picture alone; the game goes on without them.
    outlines.remove();
    return frame;
}

bool Driver::shot(const std::filesystem::path& file, bool outlinesRegions) {
    return savePng(capture(outlinesRegions), file);
}

Game& Driver::game() const {
    return _app->game;
}

platform::Platform& Driver::platform() const {
    return _app->platform;
}

std::set<std::string> Driver::missing() const {
    std::set<std::string> all = platform().resources.missing();
    all.insert(_missedEarlier.begin(), _missedEarlier.end());
    return all;
}

std::string Driver::transcript() const {
    // Adds the waiting not yet written without resetting its count, so this can be called midway.
    return _transcript + waitLine(_framesWaited);
}

void Driver::comment(const std::string& text) {
    record("# " + text);
}

void Driver::touch(TouchPhase phase, Point position) {
    _finger = position;
    platform().display.touchInput.dispatch(phase, position);
    advanceFrame();
}

void Driver::advanceFrame() {
    platform().advanceFrame();
    if (afterFrame) afterFrame();
    // The callback has already seen the old App's last frame. The flag is cleared as it is read,
    // so one quit causes one relaunch.
    if (std::exchange(_machine.isQuitting, false)) relaunch();
}

void Driver::relaunch() {
    _app->exit();
    // Must come before the reset, because the list lives in the App's resources. missing()
    // includes the earlier losses, so nothing is dropped over several relaunches.
    _missedEarlier = missing();
    // Destroyed first, so that two Apps never share the machine.
    _app.reset();
    _app = std::make_unique<App>(_machine.host(), "");
}

void Driver::record(const std::string& line) {
    _transcript += waitLine(std::exchange(_framesWaited, 0)) + line + "\n";
}

}
