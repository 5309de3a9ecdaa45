#pragma once

#include <string>
#include <vector>

#include "platform/display/display_object.h"

namespace platform {

/// Something on the screen and where it is, as a player sees it.
struct Sighting {
    std::string name;
    Box box;
};

/// Every text that is shown, from the bottom of the display tree up.
std::vector<Sighting> shownTexts(const Display& display);
/// Every picture that is shown, named by its path.
std::vector<Sighting> shownPictures(const Display& display);
/// Where everything is that listens for touches and can get them.
std::vector<Box> touchableBoxes(const Display& display);

}
