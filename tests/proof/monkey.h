#pragma once

#include <random>

#include "drive/driver.h"

namespace nightfolio::proof {

/// Plays at random, by the driver's own commands: taps and drags, mostly on what listens for touches, back keys, waits
/// and now and then a restart. The same seed on the same screen gives the same moves.
class Monkey {
public:
    Monkey(Driver& driver, std::uint64_t seed, double restartChance = 0.003)
        : _driver(driver), _random(seed), _restartChance(restartChance) {}

    void act();

    /// Where it must not touch: a tap or drag that would start there waits instead.
    std::function<bool(platform::Point)> avoids;

private:
    double chance() { return std::uniform_real_distribution<>(0, 1)(_random); }
    int between(int low, int high) { return std::uniform_int_distribution<>(low, high)(_random); }
    /// In whole units, so that a transcript reads easily.
    platform::Point somewhere();
    void drag();

    Driver& _driver;
    std::mt19937_64 _random;
    double _restartChance;
};

/// Why a run has gone wrong, if it has: an asset or string that the game asked for and did not find.
std::optional<std::string> missingFault(const Driver& driver);

/// Prints the driver's transcript if the process dies in the middle of a run, by a signal or a sanitizer.
class CrashReport {
public:
    CrashReport(const Driver& driver, std::string replay);
    ~CrashReport();
    CrashReport(const CrashReport&) = delete;
    CrashReport& operator=(const CrashReport&) = delete;
};

/// Writes the script beside the other temporary files, and gives the command line that replays it.
std::string replayCommand(const std::string& command, const std::string& script, const std::string& name);

}
