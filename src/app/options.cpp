/*
 * Turns a command line into Options by letting CLI11 write straight into the fields, so an option
 * that is not given leaves its default alone. The screen size goes through its own reader, whose
 * exception surfaces from parse as a sentence and status 2.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>

#include "platform/console.h"

namespace nightfolio {
namespace {

constexpr int usageError = 2;

void readScreen(const std::string& text, Options& options) {
    constexpr int smallest = 64, largest = 8192;
    std::istringstream stream(text);
    char separator = 0;
    stream >> options.pixelWidth >> separator >> options.pixelHeight;
    const auto [low, high] = std::minmax(options.pixelWidth, options.pixelHeight);
    // For 1138x640 the first read stops at x, the second takes x, and the third runs into the end
    // of the text, which sets eof. With 1138x640px it stops at p instead, so eof stays unset and
    // the size is refused.
    if (!stream || !stream.eof() || separator != 'x' || low < smallest || high > largest) {
        throw CLI::ValidationError("--screen takes a size such as 1138x640, not " + text + ".");
    }
}

}

std::optional<int> parseOptions(Program program, int argumentCount, char** arguments, Options& options) {
    CLI::App parser(program == Program::game ? "Nightfolio, a detective adventure."
                                             : "Plays Nightfolio from a script, with no window.");
    parser.add_option_function<std::string>("--screen", [&](const auto& text) { readScreen(text, options); })
        ->description("The size of the screen in pixels")
        ->type_name("WxH");
    parser.add_option("--data-dir", options.dataDirectory, "Where the saved game is kept")->type_name("DIR");
    parser.add_option("--checkpoint", options.checkpoint, "Start a new game at this point of the story")
        ->type_name("CHAPTER/PLACE/SPOT");
    // An option registered for one program is an unknown argument to the other, so --seed ends the
    // game with status 2.
    if (program == Program::game) {
        parser.add_flag("--fullscreen", options.isFullscreen, "Fill the screen");
    } else {
        parser.add_option("--seed", options.seed, "The seed of everything random");
        parser.add_flag("--list-scenes", options.listsScenes, "Print the name of every scene");
        parser.add_flag("--list-checkpoints", options.listsCheckpoints, "Print the name of every checkpoint");
        parser.add_option("SCRIPT", options.script, "One command a line; standard input by default")
            ->check(CLI::ExistingFile);
    }
    // Success derives from ParseError, so it is caught first; otherwise --help would end with
    // status 2 instead of 0.
    try {
        parser.parse(argumentCount, arguments);
    } catch (const CLI::Success& request) {
        return parser.exit(request);
    } catch (const CLI::ParseError& error) {
        platform::console::print(error.what());
        return usageError;
    }
    return std::nullopt;
}

}
