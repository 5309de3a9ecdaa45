#pragma once

#include "platform/display/display_group.h"

namespace platform {

/// Is painted a whole number of screen pixels from its parent's origin. Pixel art in it keeps its shape as it moves,
/// and one inside another that moves the opposite way stands perfectly still.
class PixelAlignedGroup : public DisplayGroup {
public:
    using DisplayGroup::DisplayGroup;

    void paint(Painter& painter) const override;
};

}
