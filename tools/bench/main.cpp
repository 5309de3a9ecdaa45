/*
 * Measures how fast the game starts, how long its frames and scene changes take, and how much
 * memory it needs, by replaying a recorded walkthrough. Replay runs the script through a Driver,
 * first undrawn for the bare speed, then drawn, with a callback after each frame that draws it and
 * files its time under a scene or a scene change. The report functions then print percentiles
 * beside their limits. A figure over its limit is marked in the output but does not change the
 * exit code.
 */
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>

#include "app/app.h"
#include "drive/driver.h"
#include "drive/script.h"
#include "game/game.h"
#include "game/hud.h"
#include "platform/backend/audio_outputs.h"
#include "platform/backend/desktop.h"
#include "platform/backend/window.h"

namespace nightfolio {
namespace {

using Times = std::vector<double>;

constexpr const char* music = "assets/music/peace_of_mind.mp3";

/// One of the scenes whose frames are the heaviest to draw, by what shows that it is on the screen.
struct HeavyScene {
    std::string name;
    std::function<bool(const Driver&)> isShown;
};

class Stopwatch {
public:
    /// Milliseconds since the last lap.
    double lap() {
        const auto now = std::chrono::steady_clock::now();
        // One reading ends this lap and starts the next, so no time is lost between two laps.
        return std::chrono::duration<double, std::milli>(now - std::exchange(_last, now)).count();
    }

private:
    std::chrono::steady_clock::time_point _last = std::chrono::steady_clock::now();
};

void report(const std::string& what, double figure, const char* unit, double limit) {
    std::printf("%-58s %8.1f %-3s (at most %g)%s\n", what.c_str(), figure, unit, limit, figure > limit ? "  OVER" : "");
    // Flushed line by line, so that figures appear while the long replays still run.
    std::fflush(stdout);
}

/// Without the prefix "scene.", and something to read where there is no scene.
std::string shortName(const std::string& scene) {
    return scene.empty() ? "no scene" : scene.substr(scene.starts_with("scene.") ? 6 : 0);
}

// Takes a copy, because it sorts. Of 200 times it gives index 198, the second slowest; up to 100
// times, it is simply the slowest.
double percentile99(Times times) {
    std::ranges::sort(times);
    return times.empty() ? 0 : times[times.size() * 99 / 100];
}

// VmHWM is the largest resident memory the process has had so far, in kibibytes, so a later
// reading is never lower. Without that entry the result is 0.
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
    // Fetched before the watch starts, to keep the window out of the figure.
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

    // The driver is made before the watch starts, so its start-up does not count.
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
        // A change lasts from the frame that shows its scene's name until its effect is over: a picture that is
        // transparent at first is loaded in a later frame than the one that switched.
        std::optional<std::pair<double, std::string>> change;
        driver.afterFrame = [&] {
            // The display is asked for anew on each frame, since a restart in the script replaces
            // the App that owns it. The window belongs to the machine and stays.
            draw(window, driver.platform().display);
            // Covers the game's own work on the frame as well as the drawing.
            const double time = watch.lap();
            const std::string previous = std::exchange(scene, driver.scene());
            if (scene != previous) {
                // A moment with no scene at all, while the game is made anew, belongs to the change after it.
                if (change && !previous.empty()) slowestChanges.push_back(*std::exchange(change, std::nullopt));
                // The slowest frame so far is carried over. If leaving a scene takes 12 ms, a
                // frame without a scene 40 and the first of the new scene 25, one change of 40 ms
                // is filed under the new scene.
                change.emplace(std::max(time, change ? change->first : 0.0), scene);
            } else if (change && (scene.empty() || driver.platform().scenes.isSwitching())) {
                change->first = std::max(change->first, time);
            } else {
                // The effect is over: the change is closed, and this frame already counts as an
                // ordinary one of its scene.
                if (change) slowestChanges.push_back(*std::exchange(change, std::nullopt));
                frames[describe(driver)].push_back(time);
                for (auto& [heavy, times] : heavyScenes) {
                    if (heavy.isShown(driver)) times.push_back(time);
                }
            }
            // Throws away the time spent on the bookkeeping above, so that it does not count
            // towards the next frame.
            watch.lap();
        };
        play(driver);
    }

    void clear() {
        slowestChanges.clear();
        frames.clear();
        // Empties the times but keeps the entries, whose conditions are set just once, when the
        // Replay is made.
        for (auto& [heavy, times] : heavyScenes) times.clear();
    }

    /// The slowest frame of each, and the scene that it went to.
    std::vector<std::pair<double, std::string>> slowestChanges;
    std::map<std::string, Times> frames;
    // A frame may count for several of these at once, and counts in `frames` besides.
    std::vector<std::pair<HeavyScene, Times>> heavyScenes{
        {{"the burning expo hall",
          [](const Driver& driver) {
              return driver.scene() == "scene.game.conference.expo_room" &&
                     !driver.game().events.isTriggered("source.done");
          }},
         {}},
        {{"the ward's hallucination",
          [](const Driver& driver) {
              return driver.scene().starts_with("scene.game.hospital.mental_") &&
                     !driver.game().events.isTriggered("mental.cured");
          }},
         {}},
        {{"the inner game king's crowd",
          [](const Driver& driver) {
              return driver.scene() == "scene.innergame.game" &&
                     driver.game().record().innergame.currentMap == "kingsspeech";
          }},
         {}},
        {{"a caption being written", [](const Driver& driver) { return driver.game().hud.isCaptionActive(); }}, {}},
    };

private:
    // The inner game's maps share one scene name, so the map is added to tell their times apart.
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
    // With fewer than 100 frames, the percentile would be a scene's single slowest frame, and one
    // hitch could put it at the top.
    constexpr size_t shown = 8, fewestFrames = 100;
    for (const auto& [heavy, times] : replay.heavyScenes) {
        require(!times.empty(), "The walkthrough no longer shows " + heavy.name);
        report("frame, 99th percentile: " + heavy.name, percentile99(times), "ms", 33);
    }
    std::vector<std::pair<double, std::string>> scenes;
    for (const auto& [name, times] : replay.frames) {
        if (times.size() >= fewestFrames) scenes.emplace_back(percentile99(times), name);
    }
    // Pairs compare by time first, so the slowest scenes lead.
    std::ranges::sort(scenes, std::greater());
    for (size_t rank = 0; rank < std::min(shown, scenes.size()); ++rank) {
        report("frame, 99th percentile: " + shortName(scenes[rank].second), scenes[rank].first, "ms", 33);
    }
}

void reportSceneChanges(const Replay& replay) {
    // A copy to sort, since the replay is const.
    auto slowest = replay.slowestChanges;
    std::ranges::sort(slowest, std::greater());
    Times times;
    for (const auto& [time, scene] : slowest) times.push_back(time);
    report("scene change, 99th percentile", percentile99(times), "ms", 33);
    const auto over = std::ranges::count_if(times, [](double time) { return time > 33; });
    std::printf("    %-54s %8zu\n", ("changes over 33 ms, of " + std::to_string(times.size())).c_str(),
                static_cast<size_t>(over));
    for (size_t rank = 0; rank < std::min<size_t>(3, slowest.size()); ++rank) {
        std::printf("    %-54s %8.1f ms\n", ("one of the slowest: to " + shortName(slowest[rank].second)).c_str(),
                    slowest[rank].first);
    }
}

void measureWalkthrough() {
    Replay replay(platform::findResourceDirectory(appName) / "walkthrough.drive");
    report("the walkthrough without drawing", replay.playUndrawn() / 1000, "s", 20);

    // Music plays beside the frames as it does in the game, on a sound card that plays to no one.
    ::setenv("ALSOFT_DRIVERS", "null", 0);
    // The driver setting must be in place before the device opens. Its last argument, 0, keeps a
    // value that is already in the environment.
    const auto card = platform::openAudioDevice();
    require(card != nullptr, "No sound card opens, not even a silent one");
    platform::Resources resources(platform::findResourceDirectory(appName));
    // Declared after the resources and the card that it is given, so it is destroyed before them.
    platform::AudioMixer mixer(resources, *card);
    require(mixer.play(mixer.loadStream(music), {.loops = platform::loopForever}).has_value(), "No music plays");
    replay.playDrawn();
    // Read before the reports, whose own sorting and copying could raise the peak.
    const double firstPeak = peakMebibytes();
    reportHeaviestScenes(replay);
    reportSceneChanges(replay);
    // The limit is 0, so a single dry run is marked.
    report("times the music ran dry", card->dryRuns(), "", 0);
    report("the walkthrough with drawing, peak memory", firstPeak, "MiB", 250);
    // Drops the first round's times, so they do not add to the second round's memory. Growth
    // beyond the first peak then points to something kept between rounds.
    replay.clear();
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
