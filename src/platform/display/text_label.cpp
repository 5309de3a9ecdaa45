/*
 * Splits text into lines when it is set, not when it is painted, and derives the label's size from
 * them. Measuring and drawing both add up the font's advances, so wrapping and alignment agree
 * with what is shown.
 */
#include "platform/display/text_label.h"

#include "platform/display/display.h"
#include "platform/display/painter.h"

namespace platform {
namespace {

constexpr double lineHeight = 1.2;
constexpr double baseline = 0.95;

}

TextLabel::TextLabel(Display& display, const std::string& text, const TextStyle& style, Point topLeft)
    : Drawable(display, {topLeft.x, topLeft.y, 0, 0}, style.color),
      _font(display.fonts.find(style.font)),
      _size(style.size),
      _wrapWidth(style.wrapWidth),
      _align(style.align) {
    setText(text);
}

void TextLabel::setText(const std::string& text) {
    _text = text;
    _lines.clear();
    const std::u32string letters = decodeUtf8(text);
    // The end itself counts as a start, so empty text has one line and text that ends in a newline
    // has an empty last one.
    for (size_t start = 0; start <= letters.size();) {
        const size_t end = std::min(letters.find(U'\n', start), letters.size());
        addParagraph(std::u32string_view(letters).substr(start, end - start));
        start = end + 1;
    }
    width = _wrapWidth;
    // A word wider than the wrap width widens the label.
    for (const auto& line : _lines) width = std::max(width, widthOf(line));
    height = lineHeight * _size * static_cast<double>(_lines.size());
}

void TextLabel::addParagraph(std::u32string_view paragraph) {
    while (_wrapWidth > 0 && widthOf(paragraph) > _wrapWidth) {
        // Starts with the first space even if that word is too wide, then moves to the last space
        // that still fits. The space at the cut is dropped, and a paragraph without spaces stays
        // whole.
        size_t cut = paragraph.find(U' ');
        if (cut == paragraph.npos) break;
        for (size_t next = cut; next != paragraph.npos && widthOf(paragraph.substr(0, next)) <= _wrapWidth;) {
            cut = std::exchange(next, paragraph.find(U' ', next + 1));
        }
        _lines.emplace_back(paragraph.substr(0, cut));
        paragraph.remove_prefix(cut + 1);
    }
    _lines.emplace_back(paragraph);
}

double TextLabel::widthOf(std::u32string_view letters) const {
    double sum = 0;
    for (const char32_t letter : letters) sum += _font.advance(letter, _size);
    return sum;
}

void TextLabel::paint(Painter& painter) const {
    // The share of the free room left of a line: centred, a line of 60 in a label of 100 starts at
    // 20.
    const double share = _align == TextAlign::left ? 0 : _align == TextAlign::center ? 0.5 : 1;
    double y = baseline * _size;
    for (const auto& line : _lines) {
        painter.drawText(line, _font, _size, {share == 0 ? 0 : share * (width - widthOf(line)), y}, brush());
        y += lineHeight * _size;
    }
}

}
