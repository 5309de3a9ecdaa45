/*
 * Registers the game's font sets and searches the font names that the display lists. The
 * constructor does all the registering: for each set it picks the face's name for the platform,
 * then adds the shared alphabet and the width data. Looking up a set and searching for a font are
 * separate matters, as getFontBySetName asks the sets while the other methods go through the
 * display's names.
 */
#include "lib/fonts.h"

#include <cctype>

#include "lib/letter_ratios.h"
#include "platform/console.h"
#include "platform/display/display.h"
#include "platform/services/device_info.h"

namespace nightfolio {
namespace {

// Goes both into the letter table and into the quote's factors, so that the quote is as wide as
// the letters. The same holds for the ratio below.
constexpr double passwordRatio = 0.61641668701172;
constexpr double innerGameRatio = 0.602;
/// Kept with every set; each brings its own ratios, so none is measured from it.
constexpr const char* everyLetter =
    "abcdefghijklmnopqrstuvwxyzßABCDEFGHIJKLMNOPQRSTUVWXYZ .,?!-:;_+/()&%'<>|0123456789áèíóúñÑñ";

/// The double quote is in no table, and would get a whole em.
std::pair<const std::string, fontbox::WidthFactors> quote(double ratio) {
    // With a whole em as the starting width, the factor is itself the resulting width in ems: 0.5
    // makes the quote half an em wide.
    return {"\"", {ratio, ratio}};
}

// Compares lowered copies byte by byte, so "temp" is found in "PF Tempesta Seven". An empty text
// is found in every name.
bool holds(std::string_view name, std::string_view text) {
    const auto lower = [](std::string_view word) {
        std::string lowered(word);
        // The cast to unsigned char is needed because tolower is undefined for negative values,
        // which the bytes of a non-ASCII name can be where char is signed.
        for (char& letter : lowered) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
        return lowered;
    };
    return lower(name).find(lower(text)) != std::string::npos;
}

}

Fonts::Fonts(platform::Display& display, const platform::DeviceInfo& device) : FontSets(display) {
    // A desktop names its family in full ("Windows").
    const auto getCorrectName = [&device](const char* usual, const char* android, const char* windows) {
        // The prefix is tested first, then Android by its exact name; any other family gets the
        // usual name.
        if (device.platformFamily.starts_with("Win")) return windows;
        return device.platformFamily == "Android" ? android : usual;
    };
    const auto newFontSet = [this](fontbox::FontSet set) {
        set.all_letters = everyLetter;
        // The base class must be named here, since the lambda's own name hides the inherited
        // method. The lambda also overwrites any all_letters that a set brings along.
        FontSets::newFontSet(std::move(set));
    };
    // Width factors close the gaps and part the collisions that a face's odd letters would leave.
    newFontSet({.name = "Standard",
                .font_name = getCorrectName("PF Tempesta Seven", "pf_tempesta_seven", "PF Tempesta Seven"),
                .char_width = {quote(0.5)},
                .letter_ratios = standardRatios()});
    newFontSet({.name = "Password",
                .font_name = getCorrectName("LarabiefontRg-Regular", "larabiefont_rg", "Larabiefont Rg"),
                .char_width = {quote(passwordRatio)},
                .letter_ratios = monospacedRatios(passwordRatio)});
    newFontSet(
        {.name = "Cursive",
         .font_name = getCorrectName("Anke Calligraphic FG", "ankecallig-fg", "Anke Calligraphic FG"),
         .char_width = {quote(0.35), {"i", {0.5, 0.55}}, {"l", {0.7, 0.8}}, {"I", {1.3, 1.7}}, {"M", {0.85, 0.75}}},
         .letter_ratios = cursiveRatios()});
    newFontSet({.name = "InnerGame",
                .font_name = getCorrectName("Free Pixel", "FreePixel", "Free Pixel"),
                .char_width = {quote(innerGameRatio)},
                .letter_ratios = monospacedRatios(innerGameRatio)});
    newFontSet(
        {.name = "Dead",
         .font_name = getCorrectName("Dead Font Walking", "DeadFontWalking", "Dead Font Walking"),
         .char_width = {quote(0.35), {"l", {0.55, 0.55}}, {"I", {1.3, 1.3}}, {"1", {1.35, 1.35}}, {"%", {1.4, 1.4}}},
         .letter_ratios = deadRatios()});
    newFontSet({.name = "Normal", .font_name = "Georgia", .char_width = {quote(0.4)}, .letter_ratios = normalRatios()});
}

void Fonts::printList() const {
    for (const std::string& name : display().fonts.names()) platform::console::print(name);
}

void Fonts::printSimilar(std::string_view text) const {
    platform::console::print(std::string("Printing fonts similar to: ").append(text));
    for (const std::string& name : display().fonts.names()) {
        if (holds(name, text)) platform::console::print(name);
    }
    platform::console::print("Done.");
}

std::optional<std::string> Fonts::find(std::string_view text) const {
    // The first match in the order of the display's list wins, so a short text may well hit
    // another face than the one meant; printSimilar shows all the matches.
    for (const std::string& name : display().fonts.names()) {
        if (holds(name, text)) return name;
    }
    return std::nullopt;
}

std::string Fonts::getFontBySetName(std::string_view name) const {
    const fontbox::FontSet* set = findSet(name);
    return set ? set->font_name : "";
}

}
