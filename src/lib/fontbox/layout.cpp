/*
 * Turns marked-up text into lines of placed letters. The text is first cut into words, which the
 * typesetter then adds one by one to the last line or to a new one; finish() sets the position of
 * each line once all lengths and sizes are known. Widths come from the font set and not from the
 * display, so the result depends only on the arguments.
 */
#include "lib/fontbox/layout.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "lib/fontbox/markup.h"

namespace nightfolio::fontbox {
namespace {

// A single byte, so that Alphabet::characters() passes it through as one character of its own.
constexpr std::string_view breakMark = "\xB5";
constexpr std::string_view space = " ";
/// Slightly more than a half, so that the underlines of neighbours meet.
constexpr double underlinedHalf = 0.51;

struct StyledCharacter {
    std::string character;
    SpanStyle style;
};

/// A space and a line break are words of their own.
using Word = std::vector<StyledCharacter>;

// Returns a copy, so a temporary is fine as the fallback. Passing {} for width factors gives 1 and
// 1.
template <typename Map>
typename Map::mapped_type lookUp(const Map& map, const typename Map::key_type& key, typename Map::mapped_type absent) {
    const auto found = map.find(key);
    return found == map.end() ? absent : found->second;
}

std::vector<Word> cutIntoWords(const TextProperties& properties, const Alphabet& alphabet) {
    std::vector<Word> words;
    bool inWord = false;
    for (Span& span : parseSpans(properties.text)) {
        for (size_t at = 0; (at = span.text.find(breakTag, at)) != std::string::npos;) {
            // The tag shrinks to one byte, and the search goes on from there to catch several tags
            // in one span.
            span.text.replace(at, breakTag.size(), 1, breakMark.front());
        }
        for (const std::string& character : alphabet.characters(span.text)) {
            const bool standsAlone = character == space || character == breakMark;
            // inWord outlives the span loop, so a word whose style changes in the middle stays one
            // word and is not wrapped at the change.
            if (standsAlone || !inWord) words.emplace_back();
            words.back().push_back({properties.uppercase ? alphabet.upper(character) : character, span.style});
            inWord = !standsAlone;
        }
    }
    return words;
}

class Typesetter {
public:
    Typesetter(const TextProperties& properties, const FontSet& set) : _box(properties), _set(set) {}

    void add(const Word& word) {
        const std::string& first = word.front().character;
        std::optional<double> spaceStart;
        if (first == breakMark) {
            // An empty line has no letters to give it a size. Without this, two breaks in a row
            // would leave no gap.
            if (line().max_size == 0) line().max_size = word.front().style.size.value_or(_box.font_size);
            _lines.emplace_back();
        } else if (const Line run = typeset(word); fits(run)) {
            if (first == space) spaceStart = line().lineLength;
            append(run);
        } else if (first == space) {
            // A space that no longer fits is dropped and only starts a new line, which therefore
            // does not begin with a gap.
            _lines.emplace_back();
        } else {
            dropTrailingSpace();
            // The word moves down whole and is never split, even if it is wider than the box. If
            // the line before is still empty, its max_size of 0 gives it no height.
            _lines.push_back(run);
        }
        // Set only now, because dropTrailingSpace() above still needs the value left by the
        // previous word.
        _spaceStart = spaceStart;
    }

    // Call this last and once, since it moves the lines out.
    std::vector<Line> finish() {
        double top = 0;
        for (Line& each : _lines) {
            const double height = each.max_size * _box.line_height;
            const double slack = _box.box_width - each.lineLength;
            // The slack is negative for a line that is too long: 310 in a box of 300 gives -5 when
            // centred, so it sticks out equally on both sides.
            if (_box.text_align != TextAlign::left) each.x = _box.text_align == TextAlign::right ? slack : slack / 2;
            each.y = top + height / 2;
            // This asks for half a line of room below the line. With size 35 and line height 1.2 a
            // line is 42 high, so the first needs a box of at least 63 and a box of 500 shows 11
            // lines.
            each.isVisible = each.y + height <= _box.box_height;
            top += height;
        }
        return std::move(_lines);
    }

private:
    Line& line() { return _lines.back(); }

    // An unknown character counts as wide as the font size.
    double ratio(const std::string& character) const { return lookUp(_set.letter_ratios, character, 1); }

    /// The word on a line of its own.
    Line typeset(const Word& word) const {
        Line run;
        std::string previous;
        for (const auto& [character, style] : word) {
            const double size = style.size.value_or(_box.font_size);
            const double width = size * ratio(character);
            const WidthFactors factors = lookUp(_set.char_width, character, {});
            // Kerning changes only the left half. The previous character is empty at the start of
            // a word, so pairs do not reach across a space.
            const double left = width * factors.left * lookUp(_set.kerning_pairs, {previous, character}, 1);
            const double right = width * factors.right;
            const double gap = size * _box.spacing;
            // Both left and right are full widths and are halved where used. At size 100, ratio
            // 0.6 and spacing 0.05, the centre of the first letter lies at 30 and the next letter
            // starts at 65; an underline would be 66.2 rounded up to 67.
            run.letters.push_back({character, run.lineLength + left / 2, size, style.color.value_or(_box.font_color),
                                   style.underline ? std::ceil(underlinedHalf * (left + right) + gap) : 0});
            run.lineLength += (left + right) / 2 + gap;
            run.max_size = std::max(run.max_size, size);
            previous = character;
        }
        return run;
    }

    /// Only the centre of the last letter has to lie inside the box.
    bool fits(const Line& run) {
        // With font size 40, a last letter of ratio 0.5 and no spacing, the overhang is 10, so a
        // line of 310 still fits a box of 300.
        const double overhang = (ratio(run.letters.back().character) / 2 + _box.spacing) * _box.font_size;
        return line().lineLength + run.lineLength - overhang <= _box.box_width;
    }

    void append(const Line& run) {
        for (Letter letter : run.letters) {
            // The letters were placed from the start of their own run, so they shift by the length
            // so far. That length may grow only after the loop.
            letter.x += line().lineLength;
            line().letters.push_back(std::move(letter));
        }
        line().lineLength += run.lineLength;
        line().max_size = std::max(line().max_size, run.max_size);
    }

    void dropTrailingSpace() {
        if (!_spaceStart) return;
        // One pop is enough because a space is a word of exactly one letter. Without it, the
        // invisible space would push right-aligned and centred lines off their place.
        line().letters.pop_back();
        line().lineLength = *_spaceStart;
    }

    const TextProperties& _box;
    const FontSet& _set;
    // Starts with one empty line, so line() is valid from the first word on and an empty text
    // still yields a line.
    std::vector<Line> _lines = std::vector<Line>(1);
    std::optional<double> _spaceStart;  ///< Set while the last word placed is a space.
};

}

std::vector<Line> layOut(const TextProperties& properties, const FontSet& set, const Alphabet& alphabet) {
    Typesetter typesetter(properties, set);
    for (const Word& word : cutIntoWords(properties, alphabet)) typesetter.add(word);
    return typesetter.finish();
}

}
