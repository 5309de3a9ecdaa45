#include <gtest/gtest.h>

#include <sstream>

#include "drive/script.h"
#include "game/checkpoints/checkpoints.h"
#include "proof/monkey.h"

namespace nightfolio::proof {
namespace {

#ifdef __SANITIZE_ADDRESS__
constexpr int actionsPerCheckpoint = 2400;
#else
constexpr int actionsPerCheckpoint = 8000;
#endif
/// A run that ends in a new game or the menu learns little more, so the actions come in several runs, each on a
/// screen of another shape: wide, about as tall as wide, and the narrowest.
constexpr int actionsPerRun = 400;
struct Screen {
    int width, height;
};
constexpr std::array screens{Screen{1138, 640}, Screen{1024, 768}, Screen{2400, 1080}, Screen{480, 320}};

std::string fileNameOf(std::string checkpoint, std::uint64_t seed) {
    std::ranges::replace(checkpoint, '/', '-');
    return "nightfolio-random-" + checkpoint + "-" + std::to_string(seed);
}

/// Whether the script, replayed by a new driver as the program would, goes wrong again.
bool reproduces(const Options& options, const std::string& script) {
    try {
        Driver driver(options);
        std::istringstream lines(script);
        std::ostringstream answers;
        return runScript(driver, lines, answers) != 0;
    } catch (const std::exception&) {
        return true;
    }
}

class RandomInput : public testing::TestWithParam<std::string> {
protected:
    /// The scenes that the runs have shown, to tell how far they wander.
    std::set<std::string> seen;

    /// Gives what went wrong with a script that does it again, or nothing.
    std::optional<std::string> play(std::uint64_t seed, Screen screen) {
        const std::string& checkpoint = GetParam();
        const Options options{
            .pixelWidth = screen.width, .pixelHeight = screen.height, .checkpoint = checkpoint, .seed = seed};
        const std::string command = "nightfolio-drive --screen " + std::to_string(screen.width) + "x" +
                                    std::to_string(screen.height) + " --checkpoint " + checkpoint + " --seed " +
                                    std::to_string(seed);
        std::optional<Driver> driver;
        std::optional<std::string> fault;
        try {
            driver.emplace(options);
            const CrashReport report(*driver, "Replay this script with " + command + " SCRIPT:");
            Monkey monkey(*driver, seed, seed % 2 ? 0.003 : 0.03);
            driver->afterFrame = [&] { seen.insert(driver->scene()); };
            driver->wait(500);
            for (int actions = 0; actions < actionsPerRun && !(fault = missingFault(*driver)); ++actions) monkey.act();
        } catch (const std::exception& error) {
            fault = std::string("it threw: ") + error.what();
        }
        if (!fault) return std::nullopt;
        const std::string script = driver ? driver->transcript() : "";
        return "From " + checkpoint + " with seed " + std::to_string(seed) + ", " + *fault + "\n" +
               replayCommand(command, script, fileNameOf(checkpoint, seed)) +
               (reproduces(options, script) ? "" : "\n(the replay did not go wrong: a fault of order?)") +
               "\n--- script\n" + script + "---";
    }
};

TEST_P(RandomInput, NeitherCrashesNorMissesAnything) {
    const std::uint64_t first = std::hash<std::string>{}(GetParam()) % 100'000;
    for (int run = 0; run < actionsPerCheckpoint / actionsPerRun; ++run) {
        const auto fault = play(first + run, screens[run % screens.size()]);
        ASSERT_FALSE(fault) << *fault;
    }
    std::cout << seen.size() << " scenes seen\n";
}

std::string testNameOf(const testing::TestParamInfo<std::string>& info) {
    std::string name = info.param;
    for (char& letter : name) {
        if (!std::isalnum(static_cast<unsigned char>(letter))) letter = '_';
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(EveryCheckpoint, RandomInput, testing::ValuesIn(checkpointNames()), testNameOf);

}
}
