/*
 * Plays the game at random through a driver and reports what went wrong: missing things as a line
 * of text, a crash as a replay hint and the driver's transcript on standard error. An action is
 * picked by one roll, and its place mostly from the touchable boxes. The crash report works
 * through globals that the signal handlers read, so only one report can be active at a time.
 */
#include "proof/monkey.h"

#include <unistd.h>

#include <csignal>
#include <fstream>

#include "game/game.h"
#include "game/scene_names.h"

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/common_interface_defs.h>
#endif

namespace nightfolio::proof {

void Monkey::act() {
    const double roll = chance();
    // One roll picks the action, so restarts take their share from the taps: with a chance of
    // 0.01, taps get 0.44, drags 0.1 and back 0.07.
    if (roll < _restartChance) {
        _driver.restart();
    } else if (roll < 0.45) {
        const platform::Point at = somewhere();
        if (avoids && avoids(at)) return _driver.wait(33.4);
        _driver.tap(at);
    } else if (roll < 0.55) {
        drag();
    } else if (roll < 0.62) {
        _driver.back();
    } else if (roll < 0.92) {
        _driver.wait(between(1, 10) * 33.4);
    } else {
        _driver.wait(between(1, 6) * 500);
    }
}

platform::Point Monkey::somewhere() {
    const Box screen = _driver.game().device.screen;
    Box box = screen;
    if (const auto boxes = touchableBoxes(_driver.platform().display); !boxes.empty() && chance() < 0.8) {
        box = boxes[between(0, static_cast<int>(boxes.size()) - 1)];
    }
    const double left = std::max(box.x, screen.x), right = std::min(box.right(), screen.right());
    const double top = std::max(box.y, screen.y), bottom = std::min(box.bottom(), screen.bottom());
    // A box wholly off the screen leaves no range to draw from, so the middle of the screen is
    // used.
    if (left >= right || top >= bottom) return {std::round(screen.center().x), std::round(screen.center().y)};
    return {std::round(std::uniform_real_distribution<>(left, right)(_random)),
            std::round(std::uniform_real_distribution<>(top, bottom)(_random))};
}

void Monkey::drag() {
    platform::Point at = somewhere();
    if (avoids && avoids(at)) return _driver.wait(33.4);
    _driver.down(at);
    // With zero steps the drag is a press and release in one place.
    for (int step = between(0, 8); step > 0; --step) {
        const Box screen = _driver.game().device.screen;
        at = {std::clamp(at.x + between(-60, 60), screen.x, screen.right()),
              std::clamp(at.y + between(-60, 60), screen.y, screen.bottom())};
        _driver.move(at);
        if (chance() < 0.3) _driver.wait(33.4);
    }
    _driver.up();
}

std::optional<std::string> missingFault(const Driver& driver) {
    const auto missing = driver.missing();
    if (missing.empty()) return std::nullopt;
    std::string names;
    for (const std::string& name : missing) names += " " + name;
    return "missing:" + names;
}

namespace {

const Driver* crashingDriver = nullptr;
std::string crashReplay;

void printCrash() {
    if (!crashingDriver) return;
    const std::string text = "\nThe game died. " + crashReplay + "\n" + crashingDriver->transcript();
    [[maybe_unused]] const auto written = ::write(STDERR_FILENO, text.data(), text.size());
    // Under the sanitizer both its death callback and a signal may lead here; clearing the pointer
    // keeps the report to one printing.
    crashingDriver = nullptr;
}

void onFatalSignal(int signal) {
    printCrash();
    // Raised again with the default action, the signal ends the process as it would have without
    // this handler.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

constexpr std::array fatalSignals{SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL};

}

CrashReport::CrashReport(const Driver& driver, std::string replay) {
    // Both are set before the handlers that read them are installed. Only the address is kept, so
    // the driver must outlive this report.
    crashingDriver = &driver;
    crashReplay = std::move(replay);
    for (const int signal : fatalSignals) std::signal(signal, onFatalSignal);
#ifdef __SANITIZE_ADDRESS__
    __sanitizer_set_death_callback(printCrash);
#endif
}

CrashReport::~CrashReport() {
    crashingDriver = nullptr;
    for (const int signal : fatalSignals) std::signal(signal, SIG_DFL);
#ifdef __SANITIZE_ADDRESS__
    __sanitizer_set_death_callback(nullptr);
#endif
}

std::string replayCommand(const std::string& command, const std::string& script, const std::string& name) {
    const auto file = std::filesystem::temp_directory_path() / (name + ".drive");
    // A script written earlier under the same name is overwritten.
    std::ofstream(file) << script;
    return "Replay with: " + command + " " + file.string();
}

}
