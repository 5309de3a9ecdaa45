/*
 * Keeps a text's properties, its laid-out lines and the objects that draw them in step.
 * Construction and later changes both go through changeProperty, which overwrites the properties
 * that were given and then has reload lay out the whole text again and replace all its letters.
 */
#include "lib/fontbox/text_box.h"

namespace nightfolio {

using namespace platform;

namespace {

constexpr Color backgroundGrey{0.4, 0.4, 0.4};

const fontbox::FontSet& setNamed(const fontbox::FontSets& sets, const std::string& name) {
    const fontbox::FontSet* set = sets.findSet(name);
    if (!set) fail("There is no font set named \"" + name + '"');
    return *set;
}

template <class T>
void take(T& property, const std::optional<T>& option) {
    if (option) property = *option;
}

}

TextBox::TextBox(Display& display, const fontbox::FontSets& sets, const TextBoxOptions& options)
    : DisplayGroup(display), _sets(sets), _set(&setNamed(sets, options.set_name.value_or(""))) {
    // Comes before the options are applied, so that a spacing given there wins. changeProperty
    // does not do this, so a later switch of set keeps the box's present spacing.
    _properties.spacing = _set->spacing;
    _background = add<Rect>(
        Box{0, 0, options.width.value_or(_properties.box_width), options.height.value_or(_properties.box_height)},
        backgroundGrey);
    hideBackground();
    // The letters have a group of their own, so that reload can clear them without losing the
    // background.
    _letters = add<DisplayGroup>();
    changeProperty(options);
}

void TextBox::changeProperty(const TextBoxOptions& options) {
    if (options.set_name) _set = &setNamed(_sets, *options.set_name);
    take(x, options.x);
    take(y, options.y);
    take(_properties.text, options.text);
    take(_properties.box_width, options.width);
    take(_properties.box_height, options.height);
    take(_properties.font_size, options.size);
    take(_properties.font_color, options.color);
    take(_properties.text_align, options.align);
    take(_properties.line_height, options.line_height);
    take(_properties.spacing, options.spacing);
    take(_properties.uppercase, options.uppercase);
    reload();
}

void TextBox::reload() {
    _lines = fontbox::layOut(_properties, *_set, _sets.alphabet);
    _letters->clearChildren();
    for (const fontbox::Line& line : _lines) {
        if (line.isVisible) draw(line);
    }
}

void TextBox::draw(const fontbox::Line& line) {
    for (const fontbox::Letter& letter : line.letters) {
        const Point center{line.x + letter.x, line.y};
        const TextStyle style{.font = _set->font_name, .size = letter.size, .color = letter.color};
        _letters->add<TextLabel>(letter.character, style)->centerAt(center);
        if (letter.underlineWidth > 0) {
            const Box underline{0, letter.size * _set->underline_height, letter.underlineWidth,
                                letter.size * _set->underline_size};
            _letters->add<Rect>(underline.moved(center), letter.color);
        }
    }
}

std::optional<std::string> TextBox::shownText() const {
    std::string shown;
    for (const fontbox::Line& line : _lines) {
        // Skipping comes before the separator is added, so the lines "ab", "" and "cd" read "ab
        // cd" with a single space.
        if (!line.isVisible || line.letters.empty()) continue;
        if (!shown.empty()) shown += ' ';
        for (const fontbox::Letter& letter : line.letters) shown += letter.character;
    }
    return shown.empty() ? std::nullopt : std::optional(shown);
}

}
