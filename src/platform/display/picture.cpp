/*
 * Keeps the image loaded for a path and hands it to the painter with the tint, filtering and hue
 * to use. Without an image nothing is drawn, and `source` is not asked.
 */
#include "platform/display/picture.h"

#include "platform/display/display.h"
#include "platform/display/painter.h"

namespace platform {

Picture::Picture(Display& display, const std::string& path, const Box& box) : Drawable(display, box, white) {
    setImage(path);
}

Picture::Picture(Display& display, const std::string& path, Point topLeft)
    : Picture(display, path, {topLeft.x, topLeft.y, 0, 0}) {
    // The size is known only after loading; without an image it stays 0 by 0.
    if (!_image) return;
    width = _image->width;
    height = _image->height;
}

void Picture::setImage(const std::string& path) {
    // A removed picture has let go of its image and must not take another.
    if (isRemoved()) return;
    _path = path;
    _image = display().images.load(path);
}

void Picture::paint(Painter& painter) const {
    if (!_image) return;
    Brush look = brush();
    look.isNearestFiltered = isNearestFiltered;
    // One group with sharp pixels anywhere above is enough.
    for (const DisplayGroup* group = parent(); group; group = group->parent()) {
        look.isNearestFiltered |= group->hasSharpPixels;
    }
    look.hueRotation = hueRotation;
    painter.drawImage(_image, source(), bounds(), look);
}

}
