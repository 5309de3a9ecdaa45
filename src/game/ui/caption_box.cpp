/*
 * Builds the boxes that show story text. Each kind's constructor lays out a background and perhaps
 * a face, then addText sets the column and the pace. Once show has faded the box in, a repeating
 * timer lets revealMore lengthen the text until setFullText completes it, stops the timer and
 * tells the listener. The call to addText has to come before show, which relies on the pace stored
 * there.
 */
#include "game/ui/caption_box.h"

#include "platform/display/display.h"
#include "platform/display/picture.h"

namespace nightfolio {

using namespace platform;

namespace {

constexpr double fadeTime = 200;
constexpr double wordTime = 150;
constexpr double readingTimePerWord = 190;
constexpr double dialogLetterTime = 60;
constexpr double instructionLetterTime = 30;
constexpr double margin = 20;
constexpr double cornerRadius = 10;
constexpr std::string_view whiteSpace = " \t\n\v\f\r";

/// The longer the text, the more lines it needs, and the higher it starts.
double textTop(const std::string& text) {
    if (text.size() < 50) return 28;
    return text.size() < 100 ? 20 : 16;
}

/// Past the next word and the white space after it.
size_t afterWord(const std::string& text, size_t from) {
    return std::min(text.find_first_not_of(whiteSpace, text.find_first_of(whiteSpace, from)), text.size());
}

/// A line break comes whole, or the letters of its tag would flash by.
size_t afterLetter(std::string_view text, size_t from) {
    return from + (text.substr(from).starts_with(fontbox::breakTag) ? fontbox::breakTag.size() : 1);
}

int countWhiteSpaceRuns(const std::string& text) {
    int runs = 0;
    for (size_t at = 0; text.find_first_of(whiteSpace, at) != std::string::npos; at = afterWord(text, at)) ++runs;
    return runs;
}

}

// The base is constructed first, so the position is read before the options are moved from.
CaptionBox::CaptionBox(Display& display, CaptionBoxOptions options, Point usualPosition)
    : DisplayGroup(display, options.position.value_or(usualPosition)), _options(std::move(options)) {
    childAnchoring = true;
    alpha = 0;
}

void CaptionBox::addText(const fontbox::FontSets& fonts, TextBoxOptions column, Reveal reveal, double stepTime) {
    _reveal = reveal;
    _stepTime = stepTime;
    column.set_name = "Standard";
    column.color = white;
    // Measured on the whole text, so that the column does not shift while the words appear.
    column.y = textTop(_options.text);
    if (reveal == Reveal::atOnce) column.text = _options.text;
    _textBox = add<TextBox>(fonts, column);
}

void CaptionBox::show() {
    const auto startScrolling = [this] {
        // A box that shows its text at once starts no timer, so nothing here leads on to
        // onFullText.
        if (_reveal != Reveal::atOnce) _scrolling = timeline().every(_stepTime, [this] { revealMore(); });
    };
    _appearing = tweenTo({.alpha = 1, .time = fadeTime, .delay = _options.delay, .onComplete = startScrolling});
}

void CaptionBox::revealMore() {
    const std::string& text = _options.text;
    // The label's own length is the only record of progress. By word, "Hi you" goes from 0 to 3,
    // and the next step reaches 6, the end, and hands over to setFullText.
    const size_t shown = _textBox->text().size();
    const size_t end = _reveal == Reveal::byWord ? afterWord(text, shown) : afterLetter(text, shown);
    if (end >= text.size()) return setFullText();
    _textBox->setText(text.substr(0, end));
}

void CaptionBox::setFullText() {
    _scrolling.cancel();
    _textBox->setText(_options.text);
    // A copy, for the callback may remove this box.
    if (const Action onFullText = _options.onFullText) onFullText();
}

Caption::Caption(Display& display, const fontbox::FontSets& fonts, const CaptionBoxOptions& caption)
    : CaptionBox(display, caption, display.contentArea.topLeft()) {
    const double barWidth = display.contentArea.width;
    add<Picture>("assets/images/dialog/dialog_bar.png", Box{0, 15, barWidth, 50});
    // Both kinds keep the margin at the right too: a long line that ran to the bar's end would touch the screen's edge.
    if (caption.who.empty()) {
        addText(fonts,
                {.x = margin, .width = barWidth - 2 * margin, .height = 80, .size = 12, .align = TextAlign::center},
                Reveal::atOnce);
    } else {
        add<Picture>("assets/images/hud/caption/" + caption.who + ".jpg", Box{10, 11, 54, 58});
        addText(fonts, {.x = 69, .width = barWidth - 69 - margin, .height = 80, .size = 12}, Reveal::byWord, wordTime);
    }
}

void Caption::hideAndDestroy() {
    // Without this the word timer would go on during the fade-out, and could still call
    // onFullText.
    timeline().cancelAll();
    tweenTo({.alpha = 0, .time = fadeTime, .onComplete = [this] { removeSelf(); }});
}

double Caption::getTimeToShow() const {
    const int words = options().who.empty() ? 0 : countWhiteSpaceRuns(options().text);
    return options().delay + fadeTime + readingTimePerWord * words;
}

InnerGameCaption::InnerGameCaption(Display& display, const fontbox::FontSets& fonts, const CaptionBoxOptions& caption)
    : CaptionBox(display, caption, {45, 35}) {
    add<RoundedRect>(Box{0, 0, 470, 100}, cornerRadius, Color{0, 0, 0.4})->alpha = 0.5;
    const bool hasFace = !caption.who.empty();
    // Here `who` is the picture's whole path, while Caption builds a path from it.
    if (hasFace) add<Picture>(caption.who, Box{0, 0, 100, 100});
    addText(fonts, {.x = hasFace ? 105 : margin, .width = hasFace ? 360 : 430, .height = 100, .size = 14},
            Reveal::byLetter, dialogLetterTime);
}

InnerGameInstruction::InnerGameInstruction(Display& display, const fontbox::FontSets& fonts,
                                           const CaptionBoxOptions& caption)
    : CaptionBox(display, caption, {display.contentArea.center().x, 80}) {
    anchor = {0.5, 0};
    add<RoundedRect>(Box{0, 0, 370, 200}, cornerRadius, black)->alpha = 0.6;
    // The margin of 20 and the width of 330 leave another 20 at the right of the 370 wide panel.
    addText(fonts, {.x = margin, .width = 330, .height = 100, .size = 14}, Reveal::byLetter, instructionLetterTime);
}

}
