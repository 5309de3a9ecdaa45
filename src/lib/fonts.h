#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "lib/fontbox/font_sets.h"

namespace platform {
struct DeviceInfo;
}

namespace nightfolio {

/// The game's six font sets: Standard, Password, Cursive, InnerGame, Dead and Normal.
class Fonts : public fontbox::FontSets {
public:
    Fonts(platform::Display& display, const platform::DeviceInfo& device);

    /// The set's font, for a label that should match it. Empty for a name that is no set.
    std::string getFontBySetName(std::string_view name) const;

    // Aids for the console while choosing a face; the game itself never calls them.
    void printList() const;
    void printSimilar(std::string_view text) const;
    /// The first font name that holds the text, whatever its case.
    std::optional<std::string> find(std::string_view text) const;
};

}
