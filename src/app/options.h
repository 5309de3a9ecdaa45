#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace nightfolio {

constexpr const char* appName = "nightfolio";

/// The command lines of the game and of the driver.
struct Options {
    int pixelWidth = 1138;
    int pixelHeight = 640;
    /// Empty for the default: the user's for the game, a temporary one for the driver.
    std::filesystem::path dataDirectory;
    std::string checkpoint;
    bool isFullscreen = false;

    std::uint64_t seed = 1;
    std::string script;
    bool listsScenes = false;
    bool listsCheckpoints = false;
};

enum class Program { game, driver };

/// Gives an exit status when the program should end here, after the help or one sentence on what is wrong.
std::optional<int> parseOptions(Program program, int argumentCount, char** arguments, Options& options);

}
