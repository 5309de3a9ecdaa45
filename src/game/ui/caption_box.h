#pragma once

#include "lib/fontbox/text_box.h"

namespace nightfolio {

struct CaptionBoxOptions {
    std::string text;
    /// The speaker: a portrait's id for a Caption, a picture's path for an InnerGameCaption.
    std::string who;
    /// Milliseconds from `show` to the fade-in.
    double delay = 0;
    /// Each kind of box has its usual place.
    std::optional<platform::Point> position;
    /// Called once the text has been written in or completed.
    platform::Action onFullText;
};

/// A text that fades in, may write itself in, and waits for its owner to dismiss it. Made hidden, with
/// `group.add<Caption>(fonts, CaptionBoxOptions{...})`.
class CaptionBox : public platform::DisplayGroup {
public:
    void show();
    /// Whether it is still in its delay or fade-in.
    bool isShowing() const { return static_cast<bool>(_appearing); }
    bool isScrollingText() const { return static_cast<bool>(_scrolling); }
    void setFullText();

protected:
    enum class Reveal { atOnce, byWord, byLetter };

    CaptionBox(platform::Display& display, CaptionBoxOptions options, platform::Point usualPosition);

    /// `column` gives the text's left edge, width, height, size and alignment.
    void addText(const fontbox::FontSets& fonts, TextBoxOptions column, Reveal reveal, double stepTime = 0);
    const CaptionBoxOptions& options() const { return _options; }
    void onRemoved() override { _options.onFullText = {}; }

private:
    void revealMore();

    CaptionBoxOptions _options;
    Reveal _reveal = Reveal::atOnce;
    double _stepTime = 0;
    platform::Ref<TextBox> _textBox;
    platform::Task _appearing;
    platform::Timer _scrolling;
};

/// The bar across the screen. With a portrait, its text comes word by word.
class Caption final : public CaptionBox {
public:
    Caption(platform::Display& display, const fontbox::FontSets& fonts, const CaptionBoxOptions& caption);

    void hideAndDestroy();
    /// Milliseconds from `show` until the text can have been read as it came.
    double getTimeToShow() const;
};

/// The blue box of the inner game's dialog.
class InnerGameCaption final : public CaptionBox {
public:
    InnerGameCaption(platform::Display& display, const fontbox::FontSets& fonts, const CaptionBoxOptions& caption);
};

/// The black box of a puzzle's instructions. Its position is the middle of its top edge.
class InnerGameInstruction final : public CaptionBox {
public:
    InnerGameInstruction(platform::Display& display, const fontbox::FontSets& fonts, const CaptionBoxOptions& caption);
};

}
