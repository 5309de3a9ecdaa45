#pragma once

#include "platform/display/inspect.h"
#include "platform/platform.h"

namespace nightfolio {

/// All that is written on the screen, run together.
inline std::string textOn(const platform::Platform& platform) {
    std::string text;
    for (const platform::Sighting& sighting : shownTexts(platform.display)) text += sighting.name;
    return text;
}

}
