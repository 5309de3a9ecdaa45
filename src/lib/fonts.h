#pragma once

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
};

}
