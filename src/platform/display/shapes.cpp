/*
 * Translates each shape's fields into painter calls in its own coordinates; rounded corners are
 * first turned into a clockwise outline of short edges.
 */
#include "platform/display/shapes.h"

#include "platform/display/painter.h"

namespace platform {
namespace {

std::vector<Point> roundedOutline(const Box& box, double radius) {
    constexpr int stepsPerCorner = 8;
    // The centres run clockwise from the bottom right, to match angles that start at 0, pointing
    // right. Corner 1 at step 4 is at 135 degrees.
    const Box inner = box.grown(-radius);
    const std::array<Point, 4> centers{
        {{inner.right(), inner.bottom()}, {inner.x, inner.bottom()}, inner.topLeft(), {inner.right(), inner.y}}};
    std::vector<Point> outline;
    for (size_t corner = 0; corner < centers.size(); ++corner) {
        for (int step = 0; step <= stepsPerCorner; ++step) {
            const double angle = 90.0 * (static_cast<double>(corner) + static_cast<double>(step) / stepsPerCorner);
            const Point point = centers[corner] + Transform::rotation(angle)(Point{radius, 0});
            // With no radius a corner's nine points coincide. One is kept, as repeats would look
            // like line ends to `mitre`.
            if (outline.empty() || (point - outline.back()).length() > 1e-6) outline.push_back(point);
        }
    }
    return outline;
}

}

void Rect::paint(Painter& painter) const {
    painter.fillBox(bounds(), brush());
}

void RoundedRect::paint(Painter& painter) const {
    // The radius stops at half the shorter side: a box of 100 by 20 gets at most 10.
    auto outline = roundedOutline(bounds(), std::min({cornerRadius, width / 2, height / 2}));
    painter.fillConvex(outline, brush());
    if (strokeWidth <= 0) return;
    // `strokeLine` does not close its line, so the first point is repeated.
    outline.push_back(outline.front());
    painter.strokeLine(outline, strokeWidth, {.color = strokeColor, .blendMode = blendMode});
}

void Polyline::paint(Painter& painter) const {
    painter.strokeLine(points, strokeWidth, brush());
}

}
