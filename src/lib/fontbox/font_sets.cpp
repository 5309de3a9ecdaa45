/*
 * Keeps the font sets by name and fills in missing letter widths by measuring them on a temporary
 * label. The label goes on the display's stage root, so that has to exist when a set without
 * ratios is registered.
 */
#include "lib/fontbox/font_sets.h"

#include "platform/display/display.h"
#include "platform/display/text_label.h"

namespace nightfolio::fontbox {
namespace {

constexpr double measuringSize = 500;

}

const FontSet& FontSets::newFontSet(FontSet set) {
    if (set.letter_ratios.empty()) {
        const auto label = _display.stageRoot->add<platform::TextLabel>(
            "", platform::TextStyle{.font = set.font_name, .size = measuringSize});
        for (const std::string& character : alphabet.characters(set.all_letters)) {
            label->setText(character);
            // Dividing by the measuring size makes the ratio independent of it: a letter 300 wide
            // at size 500 gets 0.6. The space is not measured but takes a fixed ratio.
            set.letter_ratios[character] = character == " " ? spaceRatio : label->width / measuringSize;
        }
        label.remove();
    }
    // Map entries do not move, so a reference returned earlier stays valid and shows the new
    // content once a set of the same name replaces the old.
    FontSet& registered = _sets[set.name];
    return registered = std::move(set);
}

const FontSet* FontSets::findSet(std::string_view name) const {
    const auto found = _sets.find(name);
    return found == _sets.end() ? nullptr : &found->second;
}

}
