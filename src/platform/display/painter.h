#pragma once

#include <span>
#include <string_view>

#include "platform/display/draw_list.h"

namespace platform {

class DisplayObject;
class GlyphAtlas;
struct Font;

/// Turns the display tree into a draw list. An object's `paint` calls it in the object's own coordinates.
class Painter {
public:
    Painter(DrawList& list, GlyphAtlas& glyphs, const Transform& toPixels, const Box& clip);

    /// Paints the object, as a child of the one being painted.
    void paintChild(const DisplayObject& object);
    /// Holds until the object being painted is done.
    void clipTo(const Box& box);
    /// Moves what is painted by so many pixels, for as long.
    void shiftPixels(Point by) { _state.toPixels = Transform::translation(by) * _state.toPixels; }

    /// `source` is in the image's units. Nearest-filtered parts that share an edge meet without a seam.
    void drawImage(const ImageRef& image, const Box& source, const Box& destination, const Brush& brush,
                   const Transform& placement = {});
    void fillBox(const Box& box, const Brush& brush);
    /// A convex outline, clockwise, with smooth edges.
    void fillConvex(std::span<const Point> outline, const Brush& brush);
    void strokeLine(std::span<const Point> points, double width, const Brush& brush);
    void drawText(std::u32string_view letters, const Font& font, double size, Point baseline, const Brush& brush);

    /// What can be seen, in the coordinates of the object being painted.
    Box visibleArea() const;
    /// From those coordinates to pixels, for whoever must stay on whole ones.
    const Transform& toPixels() const { return _state.toPixels; }

private:
    struct State {
        Transform toPixels;
        double alpha = 1;
        Box clip;
        ImageRef mask;
        Transform toMask;
    };
    struct Corner {
        Point pixel;
        Point uv;
        double coverage = 1;
    };

    void begin(DrawList::Source source, const ImageRef& image, const Brush& brush);
    void addQuad(const Corner& a, const Corner& b, const Corner& c, const Corner& d);
    void addBox(const Transform& toPixels, const Box& box, const Box& uv);
    void addVertex(const Corner& corner);

    DrawList& _list;
    GlyphAtlas& _glyphs;
    State _state;
    Color _color;
};

}
