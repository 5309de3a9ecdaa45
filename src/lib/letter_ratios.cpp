/*
 * Holds measured-out letter widths for several faces and expands them into maps from a
 * one-character string to its ratio. Characters of equal width share a row, and table applies the
 * rows in order on top of an entry for the space. The standard and monospaced tables start from a
 * row for all tabled characters, whereas the other three name each character's width and have no
 * default to fall back on.
 */
#include "lib/letter_ratios.h"

#include <initializer_list>
#include <string_view>

namespace nightfolio {
namespace {

// Only single-byte characters may stand here and in the rows, because table splits them byte by
// byte: "ß" in UTF-8 would become two keys that match no letter. The space is left out because
// table supplies it.
constexpr std::string_view tabledCharacters =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789!%&'()+,-./:;<>?_|";

struct Width {
    std::string_view characters;
    double ratio;
};

/// A later row overrides an earlier one.
fontbox::LetterRatios table(std::initializer_list<Width> widths) {
    // No row below names the space, so this ratio holds for every face, the monospaced ones
    // included.
    fontbox::LetterRatios ratios{{" ", fontbox::spaceRatio}};
    for (const auto& [characters, ratio] : widths) {
        // Assigning through the index is what lets a later row win; emplace would keep the first
        // value.
        for (const char character : characters) ratios[std::string(1, character)] = ratio;
    }
    return ratios;
}

}

fontbox::LetterRatios standardRatios() {
    // The general row has to stay first. "f" gets 0.75 from it and then 0.626 from its own row,
    // while "a" is named nowhere else and keeps 0.75; at the end, this row would level all the
    // others.
    return table({{tabledCharacters, 0.75},
                  {"!'Iijl|", 0.252},
                  {"(),.1:;", 0.376},
                  {"-<>_", 0.502},
                  {"JLfrt", 0.626},
                  {"N", 0.876},
                  {"%MWmw", 1}});
}

fontbox::LetterRatios monospacedRatios(double ratio) {
    return table({{tabledCharacters, ratio}});
}

fontbox::LetterRatios cursiveRatios() {
    // Each character stands in just one row, so the order is only for reading. When a character
    // moves to another width, take it out of its old row, or the later of the two decides. Ratios
    // are not capped at 1, as "M" shows.
    return table({
        {"';", 0.192}, {",:", 0.25},  {"j!", 0.26}, {"l", 0.302},  {".", 0.316},    {"I", 0.352},
        {"f", 0.36},   {"J", 0.38},   {"z", 0.39},  {"etv", 0.41}, {"()-/|", 0.41}, {"o", 0.422},
        {"sxy", 0.43}, {"cg", 0.44},  {"r", 0.45},  {"i", 0.456},  {"ku", 0.46},    {"pq?", 0.47},
        {"d", 0.49},   {"L", 0.53},   {"b", 0.54},  {"a", 0.55},   {"01", 0.552},   {"n23456789+<>_", 0.56},
        {"FT", 0.57},  {"w", 0.576},  {"hP", 0.58}, {"C", 0.59},   {"U", 0.6},      {"GSV", 0.61},
        {"KO", 0.62},  {"AQY", 0.63}, {"BZ", 0.65}, {"EX", 0.66},  {"R", 0.67},     {"%", 0.698},
        {"H&", 0.7},   {"D", 0.72},   {"m", 0.748}, {"N", 0.75},   {"W", 0.754},    {"M", 1.128},
    });
}

fontbox::LetterRatios deadRatios() {
    // As there is no general row, a character removed here has no entry at all in the resulting
    // map.
    return table({{"iI'.;", 0.204375}, {"|", 0.21},         {",", 0.22},       {":", 0.23},   {"!", 0.24},
                  {"j", 0.25},         {"1", 0.290625},     {"()", 0.3},       {"-", 0.34},   {"f", 0.35},
                  {"r", 0.37},         {"t", 0.38},         {"<>", 0.39},      {"l", 0.405},  {"sz/", 0.42},
                  {"%", 0.421875},     {"+", 0.43},         {"acevxL7", 0.45}, {"ky", 0.46},  {"F?", 0.47},
                  {"o", 0.470625},     {"bdgnpquET", 0.48}, {"h9", 0.49},      {"SZ56", 0.5}, {"JPY238", 0.51},
                  {"KRV_", 0.52},      {"BCDNOQX4", 0.53},  {"AGU", 0.54},     {"H&", 0.56},  {"0", 0.571875},
                  {"m", 0.594375},     {"M", 0.645},        {"w", 0.665625},   {"W", 0.7125}});
}

fontbox::LetterRatios normalRatios() {
    return table({{"'", 0.215625}, {",.", 0.27},    {"l", 0.286875}, {"j", 0.29},     {"i", 0.294375}, {":", 0.31},
                  {";", 0.313125}, {"f!", 0.33},    {"t", 0.34},     {"-", 0.37},     {"()|", 0.38},   {"I", 0.39},
                  {"r", 0.41},     {"s", 0.43},     {"1", 0.43125},  {"z", 0.44},     {"c", 0.45},     {"/", 0.47},
                  {"e?", 0.48},    {"y", 0.49},     {"av7", 0.5},    {"gx", 0.51},    {"J", 0.52},     {"5", 0.53},
                  {"ko", 0.54},    {"3", 0.55},     {"bqS24", 0.56}, {"dpu69", 0.57}, {"h", 0.58},     {"n", 0.59},
                  {"FLZ8", 0.6},   {"PY", 0.61},    {"0", 0.615},    {"T", 0.62},     {"C+<>_", 0.64}, {"BE", 0.65},
                  {"AV", 0.67},    {"K", 0.69},     {"R", 0.7},      {"X&", 0.71},    {"G", 0.72},     {"w", 0.73875},
                  {"OQ", 0.74},    {"D", 0.75},     {"U", 0.76},     {"N", 0.77},     {"H", 0.81},     {"%", 0.819375},
                  {"m", 0.88125},  {"M", 0.928125}, {"W", 0.976875}});
}

}
