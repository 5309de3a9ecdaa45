#pragma once

#include "lib/fontbox/alphabet.h"
#include "lib/fontbox/font_set.h"

namespace platform {
class Display;
}

namespace nightfolio::fontbox {

/// The sets that text boxes ask for by name.
class FontSets {
public:
    explicit FontSets(platform::Display& display) : _display(display) {}

    /// Measures the letters if the set brings no ratios, and replaces any set of that name.
    const FontSet& newFontSet(FontSet set);
    /// Null for an unknown name.
    const FontSet* findSet(std::string_view name) const;

    Alphabet alphabet;

protected:
    platform::Display& display() const { return _display; }

private:
    platform::Display& _display;
    std::map<std::string, FontSet, std::less<>> _sets;
};

}
