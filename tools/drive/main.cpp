/*
 * Runs a script against a driver, or prints the scene or checkpoint names without starting one.
 * The script's status becomes the exit status, and an exception ends the run with 3, apart from
 * the 0 to 2 of runScript.
 */
#include <fstream>
#include <iostream>

#include "drive/driver.h"
#include "drive/script.h"
#include "game/checkpoints/checkpoints.h"
#include "game/scene_names.h"

namespace nightfolio {
namespace {

constexpr int crashed = 3;

int drive(const Options& options) {
    // If both lists are asked for, only the scenes are printed.
    if (options.listsScenes || options.listsCheckpoints) {
        for (const auto& name : options.listsScenes ? sceneNames() : checkpointNames()) std::cout << name << '\n';
        return 0;
    }
    Driver driver(options);
    std::ifstream file(options.script);
    // With no script path the commands come from standard input, and the unopened file is not
    // read.
    const int status = runScript(driver, options.script.empty() ? std::cin : file, std::cout);
    driver.platform().deviceEvents.onExit();
    return status;
}

}
}

int main(int argumentCount, char** arguments) {
    using namespace nightfolio;
    try {
        Options options;
        if (const auto status = parseOptions(Program::driver, argumentCount, arguments, options)) return *status;
        return drive(options);
    } catch (const std::exception& error) {
        platform::console::print(error.what());
        return crashed;
    }
}
