#pragma once

#include <map>
#include <string>
#include <utility>

namespace nightfolio::fontbox {

/// Each character's width as a fraction of the font size.
using LetterRatios = std::map<std::string, double>;

constexpr double spaceRatio = 0.3;

/// Scales the two halves of a letter's width.
struct WidthFactors {
    double left = 1;
    double right = 1;
};

/// A font and the widths by which its letters are placed. All lengths are fractions of the font size.
struct FontSet {
    std::string name = "test";
    std::string font_name = "system";
    double spacing = 0.05;
    std::map<std::string, WidthFactors> char_width{};
    /// What is measured when there are no `letter_ratios`.
    std::string all_letters = "abcdefghijklmnopqrstuvwxyzßABCDEFGHIJKLMNOPQRSTUVWXYZ .,?!-:;_+/()&%'<>|";
    double underline_size = 0.08;
    /// From the letter's centre down to the underline.
    double underline_height = 0.5;
    LetterRatios letter_ratios{};
    /// For a letter and the next one of its word, a factor on the left half of the second.
    std::map<std::pair<std::string, std::string>, double> kerning_pairs{};
};

}
