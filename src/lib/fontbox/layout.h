#pragma once

#include <string>
#include <vector>

#include "lib/fontbox/alphabet.h"
#include "lib/fontbox/font_set.h"
#include "platform/display/text_label.h"

namespace nightfolio::fontbox {

using platform::TextAlign;

constexpr std::string_view breakTag = "</n>";

struct TextProperties {
    std::string text;
    double box_width = 300;
    double box_height = 500;
    TextAlign text_align = TextAlign::left;
    double line_height = 1.2;
    double font_size = 35;
    platform::Color font_color = platform::black;
    double spacing = 0;
    bool uppercase = false;
};

struct Letter {
    std::string character;
    double x = 0;  ///< Of its centre, from the start of the line.
    double size = 0;
    platform::Color color{};
    double underlineWidth = 0;  ///< 0 for no underline.
};

struct Line {
    std::vector<Letter> letters;
    double lineLength = 0;
    double max_size = 0;
    double x = 0;
    double y = 0;  ///< Of the letters' centres, from the top of the box.
    bool isVisible = true;
};

/// Places every letter by the set's widths alone. There is always at least one line.
std::vector<Line> layOut(const TextProperties& properties, const FontSet& set, const Alphabet& alphabet);

}
