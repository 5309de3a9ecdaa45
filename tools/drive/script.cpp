/*
 * Reads a script line by line, splits each into words and turns them into calls on the driver.
 * Commands with arguments are matched in run(), and single words go on to runBare(), which writes
 * what it is asked for to the answers. The first line that fails ends the script.
 */
#include "drive/script.h"

#include <iostream>
#include <iterator>
#include <sstream>

#include "drive/driver.h"
#include "game/scene_names.h"

namespace nightfolio {
namespace {

using Words = std::vector<std::string>;

// The whole word must be a finite number: "12x" stops at the x and "inf" is not finite, so both
// give nothing.
std::optional<double> numberIn(const std::string& word) {
    char* end = nullptr;
    const double number = std::strtod(word.c_str(), &end);
    return *end == '\0' && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

bool runTouch(Driver& driver, void (Driver::*phase)(platform::Point), const Words& words) {
    // Both coordinates are parsed before the driver is touched, so a bad one leaves no half-done
    // gesture.
    const auto x = numberIn(words[1]), y = numberIn(words[2]);
    if (x && y) (driver.*phase)({*x, *y});
    return x && y;
}

bool runBare(Driver& driver, const std::string& command, std::ostream& answers) {
    if (command == "up") {
        driver.up();
    } else if (command == "back") {
        driver.back();
    } else if (command == "restart") {
        driver.restart();
    } else if (command == "scene") {
        answers << "scene: " << driver.scene() << '\n';
    } else if (command == "texts") {
        for (auto& [text, box] : driver.texts()) {
            // A text of several lines must stay one answer line.
            std::ranges::replace(text, '\n', ' ');
            answers << "text: " << text << '\n';
        }
    } else {
        return false;
    }
    return true;
}

bool run(Driver& driver, const Words& words, std::ostream& answers) {
    const auto is = [&](const char* command, size_t arguments) {
        return words[0] == command && words.size() == arguments + 1;
    };
    if (is("tap", 2)) return runTouch(driver, &Driver::tap, words);
    if (is("down", 2)) return runTouch(driver, &Driver::down, words);
    if (is("move", 2)) return runTouch(driver, &Driver::move, words);
    if (is("shot", 1)) return driver.shot(words[1]);
    if (is("shot", 2)) return words[2] == "regions" && driver.shot(words[1], true);
    // A word that is no number counts as -1, so it fails here like a negative time, while "wait 0"
    // passes. The line then has two words and is refused at the end.
    if (is("wait", 1) && numberIn(words[1]).value_or(-1) >= 0) {
        driver.wait(*numberIn(words[1]));
        return true;
    }
    if (is("goto", 1) && isScene(words[1])) {
        driver.gotoScene(words[1]);
        return true;
    }
    return words.size() == 1 && runBare(driver, words[0], answers);
}

}

int runScript(Driver& driver, std::istream& script, std::ostream& answers) {
    std::string line;
    for (int number = 1; std::getline(script, line); ++number) {
        // Without a '#', find gives npos and substr keeps the whole line. "tap 10 20 # start"
        // leaves three words, and a line with only a comment leaves none and is skipped, though
        // still counted.
        std::istringstream command(line.substr(0, line.find('#')));
        const Words words(std::istream_iterator<std::string>(command), {});
        if (!words.empty() && !run(driver, words, answers)) {
            platform::console::print("line " + std::to_string(number) + ": cannot run \"" + line + "\"");
            return 2;
        }
        // A program that feeds commands through a pipe can read each answer before it sends the
        // next.
        answers.flush();
    }
    return driver.missing().empty() ? 0 : 1;
}

}
