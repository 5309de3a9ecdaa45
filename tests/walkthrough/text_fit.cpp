#include "walkthrough/text_fit.h"

#include "lib/fontbox/text_box.h"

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
        if (line.letters.empty()) continue;
        if (!line.isVisible) faults.insert("below its box: " + box.text());
        // The last letter may overhang the box by half its width.
        const double overhang = line.letters.back().size * 0.6;
        if (line.lineLength - overhang > properties.box_width + slack) {
            faults.insert("wider than its box: " + lettersOf(line));
        }
    }
}

/// Of what is drawn, leaving out hidden parts such as a text box's background.
std::optional<Box> inkOf(const DisplayObject& object) {
    if (!object.isVisible || object.alpha <= 0) return std::nullopt;
    if (object.children().empty()) return object.stageBounds();
    std::optional<Box> ink;
    for (const auto& child : object.children()) {
        if (const auto part = inkOf(*child)) ink = ink ? ink->united(*part) : *part;
    }
    return ink;
}

void walk(const DisplayObject& object, const platform::Display& display, std::set<std::string>& faults) {
    if (!object.isVisible || object.alpha <= 0) return;
    const auto* box = dynamic_cast<const TextBox*>(&object);
    if (box) lookInto(*box, faults);
    if (const auto text = object.shownText()) {
        const auto ink = inkOf(object);
        if (ink && !text->empty() && !ink->intersection(display.contentArea).isEmpty() &&
            !holds(display.contentArea, *ink)) {
            faults.insert("beyond the screen at " + std::to_string(int(ink->x)) + "," + std::to_string(int(ink->y)) +
                          " size " + std::to_string(int(ink->width)) + "x" + std::to_string(int(ink->height)) + ": " +
                          *text);
        }
        return;
    }
    if (box) return;
    for (const auto& child : object.children()) walk(*child, display, faults);
}

}

std::set<std::string> textFaults(const platform::Display& display, const std::string& scene) {
    // Papers pushed aside lie half off the screen on purpose, and are read when brought back.
    if (scene == "scene.game.station.office_desk_file") return {};
    std::set<std::string> faults;
    walk(*display.stageRoot, display, faults);
    return faults;
}

}
