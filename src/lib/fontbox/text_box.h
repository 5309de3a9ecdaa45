#pragma once

#include "lib/fontbox/font_sets.h"
#include "lib/fontbox/layout.h"
#include "platform/display/display_group.h"

namespace nightfolio {

/// What is left out keeps its value: at first that of `fontbox::TextProperties`, and the set's spacing.
struct TextBoxOptions {
    std::optional<std::string> set_name;  ///< A new box needs one.
    /// May hold `</n>` for a line break, and spans (see markup.h).
    std::optional<std::string> text;
    std::optional<double> x;
    std::optional<double> y;
    std::optional<double> width;
    std::optional<double> height;
    std::optional<double> size;
    std::optional<platform::Color> color;
    std::optional<platform::TextAlign> align;
    std::optional<double> line_height;
    std::optional<double> spacing;
    std::optional<bool> uppercase;
};

/// A text wrapped into a box, letter by letter. Its position is the box's top-left corner.
class TextBox : public platform::DisplayGroup {
public:
    TextBox(platform::Display& display, const fontbox::FontSets& sets, const TextBoxOptions& options);

    void changeProperty(const TextBoxOptions& options);
    void setText(const std::string& text) { changeProperty({.text = text}); }
    void reload();
    /// A grey rectangle that marks the box as it was made.
    void showBackground() { _background->isVisible = true; }
    void hideBackground() { _background->isVisible = false; }

    const std::string& text() const { return _properties.text; }
    const fontbox::TextProperties& properties() const { return _properties; }
    /// Never empty. Lines that fall below the box are here too, though they are not drawn.
    const std::vector<fontbox::Line>& lines() const { return _lines; }

    std::optional<std::string> shownText() const override;

private:
    void draw(const fontbox::Line& line);

    const fontbox::FontSets& _sets;
    const fontbox::FontSet* _set = nullptr;
    fontbox::TextProperties _properties;
    std::vector<fontbox::Line> _lines;
    platform::Ref<platform::Rect> _background;
    platform::Ref<platform::DisplayGroup> _letters;
};

}
