#pragma once

#include "platform/display/shapes.h"

namespace platform {

struct Font;

constexpr const char* systemFont = "system";
constexpr const char* systemBoldFont = "system-bold";

enum class TextAlign { left, center, right };

struct TextStyle {
    std::string font = systemFont;
    double size = 16;
    Color color = white;
    /// Above 0, the text is wrapped between words and the label is this wide.
    double wrapWidth = 0;
    TextAlign align = TextAlign::left;
};

/// Plain text. `width` and `height` follow from it; in every font a line is 1.2 sizes high, with its baseline at 0.95.
class TextLabel : public Drawable {
public:
    TextLabel(Display& display, const std::string& text, const TextStyle& style, Point topLeft = {});

    const std::string& text() const { return _text; }
    void setText(const std::string& text);

    std::optional<std::string> shownText() const override { return _text; }
    void paint(Painter& painter) const override;

private:
    void addParagraph(std::u32string_view paragraph);
    double widthOf(std::u32string_view letters) const;

    const Font& _font;
    double _size;
    double _wrapWidth;
    TextAlign _align;
    std::string _text;
    std::vector<std::u32string> _lines;
};

}
