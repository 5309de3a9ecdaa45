/*
 * Rounds the group's offset from its parent to whole screen pixels, then paints the children
 * through the shifted painter.
 */
#include "platform/tilemap/pixel_aligned_group.h"

#include "platform/display/painter.h"

namespace platform {

void PixelAlignedGroup::paint(Painter& painter) const {
    const Transform own = transform();
    const Point offset = Point{own.tx, own.ty} * (painter.toPixels() * own.inverse()).a;
    // An offset of 10.4 screen pixels is shifted by -0.4.
    painter.shiftPixels(Point{std::round(offset.x), std::round(offset.y)} - offset);
    DisplayGroup::paint(painter);
}

}
