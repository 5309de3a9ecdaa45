/*
 * Walks the display tree once and gathers the texts that cannot be read whole. Overflow of a text
 * box is noted at once, while texts at the screen's edge wait until the groups around them have
 * been measured, because a group that is itself pushed aside takes its texts' faults back. Overlap
 * with the HUD is checked after the walk, when all texts and HUD pictures are known, whatever
 * their drawing order.
 */
#include "walkthrough/text_fit.h"

#include "lib/fontbox/text_box.h"
#include "platform/display/picture.h"

namespace nightfolio::walkthrough {
namespace {

using platform::Box;
using platform::DisplayObject;

/// Less than a pixel on any screen, for the rounding of letters' widths.
constexpr double slack = 0.5;

bool holds(const Box& outer, const Box& inner) {
    return inner.x >= outer.x - slack && inner.y >= outer.y - slack &&
           inner.x + inner.width <= outer.x + outer.width + slack &&
           inner.y + inner.height <= outer.y + outer.height + slack;
}

std::string lettersOf(const fontbox::Line& line) {
    std::string text;
    for (const auto& letter : line.letters) text += letter.character;
    return text;
}

void lookInto(const TextBox& box, std::set<std::string>& faults) {
    const auto& properties = box.properties();
    for (const fontbox::Line& line : box.lines()) {
        // An empty line shows nothing, and back() below needs at least one letter.
        if (line.letters.empty()) continue;
        if (!line.isVisible) faults.insert("below its box: " + box.text());
        // The last letter may overhang the box by half its width.
        const double overhang = line.letters.back().size * 0.6;
        // With a last letter of size 14 the allowance is 8.4, so a box 200 wide accepts a line of
        // up to 208.9.
        if (line.lineLength - overhang > properties.box_width + slack) {
            faults.insert("wider than its box: " + lettersOf(line));
        }
    }
}

/// Partly on the screen, and smaller than it: a thing pushed aside, such as a paper laid off the pile.
bool liesAside(const Box& ink, const Box& screen) {
    // Ink wholly off the screen does not count as aside, and neither does ink as wide as the
    // screen, such as a full background.
    return ink.width < screen.width && !ink.intersection(screen).isEmpty() && !holds(screen, ink);
}

std::string faultBeyond(const Box& ink, const std::string& text) {
    return "beyond the screen at " + std::to_string(int(ink.x)) + "," + std::to_string(int(ink.y)) + " size " +
           std::to_string(int(ink.width)) + "x" + std::to_string(int(ink.height)) + ": " + text;
}

/// Gives the ink of what is drawn, leaving out hidden parts such as a text box's background. Texts beyond the screen
/// wait in `beyond` until it is known that nothing around them is pushed aside.
struct Seen {
    std::vector<std::pair<std::string, Box>> texts;
    std::vector<Box> hud;
};

bool isHud(const std::string& path) {
    for (const char* part : {"hud/left_tab", "hud/right_tab", "hud/back_icon"}) {
        if (path.find(part) != std::string::npos) return true;
    }
    return false;
}

// Returns the united ink of the visible parts, or nothing if none is drawn. An invisible object
// ends the walk there, so its children are not looked at either.
std::optional<Box> walk(const DisplayObject& object, const platform::Display& display, std::set<std::string>& faults,
                        std::vector<std::string>& beyond, Seen& seen) {
    if (!object.isVisible || object.alpha <= 0) return std::nullopt;
    const Box& screen = display.contentArea;
    const auto* box = dynamic_cast<const TextBox*>(&object);
    if (box) lookInto(*box, faults);
    if (object.children().empty()) {
        const Box ink = object.stageBounds();
        if (const auto* picture = dynamic_cast<const platform::Picture*>(&object); picture && isHud(picture->path())) {
            seen.hud.push_back(ink);
        }
        const auto text = object.shownText();
        if (text && !text->empty()) seen.texts.emplace_back(*text, ink);
        if (text && !text->empty() && liesAside(ink, screen)) beyond.push_back(faultBeyond(ink, *text));
        return ink;
    }
    // Marks where this group's own entries begin, so that they can be cut off again below.
    const size_t waiting = beyond.size();
    const size_t textsSeen = seen.texts.size();
    std::optional<Box> ink;
    for (const auto& child : object.children()) {
        std::vector<std::string> ignored;
        Seen inner;
        // A text box is judged as a whole: what its children report goes into throwaway lists, and
        // just their ink is used. Faults inside nested boxes still reach `faults`.
        if (const auto part = walk(*child, display, faults, box ? ignored : beyond, box ? inner : seen)) {
            ink = ink ? ink->united(*part) : *part;
        }
    }
    if (box && ink) seen.texts.emplace_back(box->shownText().value_or(""), *ink);
    if (ink && liesAside(*ink, screen)) {
        if (box) {
            beyond.push_back(faultBeyond(*ink, box->shownText().value_or("")));
        } else {
            // The whole group is pushed aside, so its texts are neither beyond the screen nor
            // under the HUD. Entries from before the group stay.
            beyond.resize(waiting);
            seen.texts.resize(textsSeen);
        }
    }
    return ink;
}

}

std::set<std::string> textFaults(const platform::Display& display) {
    std::set<std::string> faults;
    std::vector<std::string> beyond;
    Seen seen;
    walk(*display.stageRoot, display, faults, beyond, seen);
    for (const auto& [text, ink] : seen.texts) {
        for (const Box& hud : seen.hud) {
            const Box both = ink.intersection(hud);
            // An overlap must be more than 2 wide and 2 high, so texts that merely graze a tab
            // pass.
            if (!text.empty() && both.width > 2 && both.height > 2) faults.insert("under the HUD: " + text);
        }
    }
    faults.insert(beyond.begin(), beyond.end());
    return faults;
}

}
