#pragma once

#include "platform/display/screen_config.h"

namespace nightfolio {

/// Where the screen lies on the design canvas. Every position in the game is in canvas units.
struct Device {
    static constexpr platform::Box canvas{0, 0, 570, 360};
    static constexpr platform::ScreenConfig screenConfig{canvas, 480, 320};

    /// The content area: what this screen shows. Whatever keeps to an edge of the screen is placed from it.
    platform::Box screen;

    /// A point given from the screen's top-left corner.
    platform::Point onScreen(double x, double y) const { return {screen.x + x, screen.y + y}; }
};

}
