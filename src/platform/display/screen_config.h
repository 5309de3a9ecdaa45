#pragma once

#include "platform/geometry.h"

namespace platform {

/// How an app's design canvas meets a screen. The whole display tree is in canvas units.
struct ScreenConfig {
    Box canvas;
    /// The middle of the canvas that every screen shows.
    double safeWidth = 0;
    double safeHeight = 0;

    /// What a screen of this size shows: the safe area, widened or heightened to its shape, centred on the canvas.
    Box contentArea(int pixelWidth, int pixelHeight) const {
        const double width = std::ceil(safeHeight * pixelWidth / pixelHeight);
        const double height = std::ceil(safeWidth * pixelHeight / pixelWidth);
        return Box::around(canvas.center(), std::max(width, safeWidth), std::max(height, safeHeight));
    }
};

/// From canvas units to the pixels of a window, with the content area scaled uniformly and centred.
inline Transform letterbox(const Box& contentArea, int pixelWidth, int pixelHeight) {
    const double scale = std::min(pixelWidth / contentArea.width, pixelHeight / contentArea.height);
    const Point origin = Point{pixelWidth, pixelHeight} * 0.5 - contentArea.center() * scale;
    return {scale, 0, 0, scale, origin.x, origin.y};
}

}
