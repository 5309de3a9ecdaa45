#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "app/app.h"
#include "drive/driver.h"
#include "drive/script.h"
#include "game/hud.h"
#include "platform/backend/desktop.h"
#include "platform/backend/window.h"

namespace nightfolio {
namespace {

using Times = std::vector<double>;

class Stopwatch {
public:
    /// Milliseconds since the last lap.
    double lap() {
        const auto now = std::chrono::steady_clock::now();
        return std::chrono::duration<double, std::milli>(now - std::exchange(_last, now)).count();
    }

private:
    std::chrono::steady_clock::time_point _last = std::chrono::steady_clock::now();
};

void report(const std::string& what, double figure, const char* unit, double limit) {
    std::printf("%-58s %8.1f %-3s (at most %g)%s\n", what.c_str(), figure, unit, limit, figure > limit ? "  OVER" : "");
    std::fflush(stdout);
}

double percentile99(Times times) {
    std::ranges::sort(times);
    return times.empty() ? 0 : times[times.size() * 99 / 100];
}

double peakMebibytes() {
    std::ifstream status("/proc/self/status");
    std::string word;
    double kibibytes = 0;
    while (status >> word && word != "VmHWM:") {
    }
    status >> kibibytes;
    return kibibytes / 1024;
}

void draw(platform::Window& window, platform::Display& display) {
    if (window.present(display)) window.finish();
}

void measureStartUp() {
    Headless machine({});
    platform::Window& window = machine.window();
    Stopwatch watch;
    App app(machine.host(), "");
    app.platform.advanceFrame();
    draw(window, app.platform.display);
    report("start-up, from the open window to the first frame", watch.lap(), "ms", 100);
}

/// Draws every frame of a replay, and sorts their times by what the frame showed.
class Replay {
public:
    explicit Replay(std::filesystem::path script) : _script(std::move(script)) {}

    double playUndrawn() const {
        Driver driver;
        Stopwatch watch;
        play(driver);
        return watch.lap();
    }

    void playDrawn() {
        Driver driver;
        platform::Window& window = driver.machine().window();
        std::string scene;
        Stopwatch watch;
        driver.afterFrame = [&] {
            draw(window, driver.platform().display);
            const double time = watch.lap();
            const bool isChange = std::exchange(scene, driver.scene()) != driver.scene();
            (isChange ? sceneChanges : frames[describe(driver)]).push_back(time);
            if (!isChange && driver.game().hud.isCaptionActive()) captionFrames.push_back(time);
            watch.lap();
        };
        play(driver);
    }

    Times sceneChanges;
    Times captionFrames;
    std::map<std::string, Times> frames;

private:
    static std::string describe(const Driver& driver) {
        const std::string scene = driver.scene();
        return scene == "scene.innergame.game" ? scene + " " + driver.game().record().innergame.currentMap.value_or("")
                                               : scene;
    }
    void play(Driver& driver) const {
        std::ifstream script(_script);
        std::ostringstream answers;
        require(script && runScript(driver, script, answers) == 0, "The walkthrough does not replay");
    }

    std::filesystem::path _script;
};

void reportHeaviestScenes(const Replay& replay) {
    constexpr size_t shown = 8, fewestFrames = 100;
    std::vector<std::pair<double, std::string>> scenes;
    for (const auto& [name, times] : replay.frames) {
        if (times.size() >= fewestFrames) scenes.emplace_back(percentile99(times), name);
    }
    std::ranges::sort(scenes, std::greater());
    for (size_t rank = 0; rank < std::min(shown, scenes.size()); ++rank) {
        report("frame, 99th percentile: " + scenes[rank].second.substr(6), scenes[rank].first, "ms", 33);
    }
    report("frame, 99th percentile: under a caption", percentile99(replay.captionFrames), "ms", 33);
}

void measureWalkthrough() {
    Replay replay(platform::findResourceDirectory(appName) / "walkthrough.drive");
    report("the walkthrough without drawing", replay.playUndrawn() / 1000, "s", 20);
    replay.playDrawn();
    const double firstPeak = peakMebibytes();
    reportHeaviestScenes(replay);
    report("scene change, 99th percentile", percentile99(replay.sceneChanges), "ms", 33);
    report("the walkthrough with drawing, peak memory", firstPeak, "MiB", 250);
    for (auto& [name, times] : replay.frames) times.clear();
    replay.captionFrames.clear();
    replay.playDrawn();
    report("the same after a second round", peakMebibytes(), "MiB", 250);
}

}
}

int main() {
    try {
        nightfolio::measureStartUp();
        nightfolio::measureWalkthrough();
    } catch (const std::exception& error) {
        std::puts(error.what());
        return 1;
    }
}
