#pragma once

#include <functional>
#include <set>

#include "drive/headless.h"
#include "platform/display/inspect.h"

namespace nightfolio {

class App;
class Game;

/// Runs the real game with no window, on a virtual clock. Positions are canvas units.
class Driver {
public:
    explicit Driver(const Options& options = {});
    ~Driver();

    void tap(platform::Point position);
    void down(platform::Point position);
    void move(platform::Point position);
    void up();
    void back();
    /// Whole frames, at least that long together.
    void wait(double milliseconds);
    /// The app exits in good order and is launched again.
    void restart();
    /// Enters a game scene, in the saved game or else in a new one.
    void gotoScene(const std::string& name);

    /// The overlay's name while one is open, with the prefix "scene.".
    std::string scene() const;
    std::vector<platform::Sighting> texts() const;
    std::vector<platform::Sighting> pictures() const;
    platform::Bitmap capture(bool outlinesRegions = false);
    bool shot(const std::filesystem::path& file, bool outlinesRegions = false);

    /// Of this launch: a restart makes new ones.
    Game& game() const;
    platform::Platform& platform() const;
    Headless& machine() { return _machine; }
    /// What any launch asked for and did not find.
    std::set<std::string> missing() const;
    /// Everything done so far, as a script that does it again.
    std::string transcript() const;
    void comment(const std::string& text);

    /// Called after every frame, for whoever draws or measures them all.
    std::function<void()> afterFrame;

private:
    void touch(platform::TouchPhase phase, platform::Point position);
    void advanceFrame();
    void relaunch();
    void record(const std::string& line);

    Headless _machine;
    std::unique_ptr<App> _app;
    platform::Point _finger;
    std::set<std::string> _missedEarlier;
    std::string _transcript;
    long _framesWaited = 0;  ///< Since the last line, so that a run of waits becomes one.
};

}
