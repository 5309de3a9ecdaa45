#pragma once

#include <vector>

#include "platform/display/display_object.h"
#include "platform/display/draw_list.h"

namespace platform {

/// What every object with a look of its own has: a colour (a picture's tint) and a way of blending.
class Drawable : public DisplayObject {
public:
    Color color;
    BlendMode blendMode = BlendMode::normal;

protected:
    Drawable(Display& display, const Box& box, Color color) : DisplayObject(display, box), color(color) {}
    Brush brush() const { return {.color = color, .blendMode = blendMode}; }
};

class Rect : public Drawable {
public:
    Rect(Display& display, const Box& box, Color color = white) : Drawable(display, box, color) {}
    void paint(Painter& painter) const override;
};

class RoundedRect : public Drawable {
public:
    double cornerRadius;
    double strokeWidth = 0;
    Color strokeColor = white;

    RoundedRect(Display& display, const Box& box, double cornerRadius, Color color = white)
        : Drawable(display, box, color), cornerRadius(cornerRadius) {}
    void paint(Painter& painter) const override;
};

/// A line through points, which are given from its position. It takes no touches.
class Polyline : public Drawable {
public:
    std::vector<Point> points;
    double strokeWidth;

    Polyline(Display& display, std::vector<Point> points, Color color = white, double strokeWidth = 1)
        : Drawable(display, {}, color), points(std::move(points)), strokeWidth(strokeWidth) {}
    void paint(Painter& painter) const override;
};

}
