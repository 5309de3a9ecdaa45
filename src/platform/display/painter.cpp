/*
 * Turns calls made in an object's own coordinates into triangles in pixels, appended to the draw
 * list in painting order. `paintChild` nests: it folds the child's transform, alpha, mask and clip
 * into `_state`, lets the object paint itself, then puts the outer state back. A drawing call
 * first runs `begin`, which sets `_color` and makes sure that the last batch has the right
 * material, and then adds its corners. `addVertex` relies on both, so no vertex may be added
 * before `begin`.
 */
#include "platform/display/painter.h"

#include <cmath>

#include "platform/display/display_object.h"
#include "platform/display/font_library.h"
#include "platform/display/glyph_atlas.h"

namespace platform {
namespace {

// Caps the size in pixels at which letters are rasterized. Bigger text uses letters of this size,
// stretched.
constexpr int largestGlyph = 600;

/// The unit vector to the left of a direction, which is outwards on a clockwise outline.
Point normalOf(Point direction) {
    // Two equal points have no direction; they give a zero vector instead of a division by zero.
    const double length = direction.length();
    return length > 0 ? Point{direction.y, -direction.x} * (1 / length) : Point{};
}

/// The step from a corner that moves both of its edges out by one.
Point mitre(Point before, Point corner, Point after) {
    // The sum of two unit normals is rescaled so that it reaches one unit along each. On a
    // straight run the sum is 2 long and is halved; at a right angle its square is 2, so it stays
    // 1.41 long. The floor of 1 keeps the step at a sharp corner from growing past 2. At an end
    // one normal is zero and the other is already the answer.
    const Point sum = normalOf(corner - before) + normalOf(after - corner);
    const bool isEnd = before == corner || corner == after;
    return isEnd ? sum : sum * (2 / std::max(sum.x * sum.x + sum.y * sum.y, 1.0));
}

Box inTexture(const Box& source, double width, double height) {
    return {source.x / width, source.y / height, source.width / width, source.height / height};
}

}

Painter::Painter(DrawList& list, GlyphAtlas& glyphs, const Transform& toPixels, const Box& clip)
    : _list(list), _glyphs(glyphs), _state{.toPixels = toPixels, .clip = clip} {}

void Painter::paintChild(const DisplayObject& object) {
    if (!object.isVisible || object.alpha <= 0) return;
    // The whole state is kept, so clips and shifts made while the object paints end with it.
    const State outer = _state;
    _state.toPixels = outer.toPixels * object.transform();
    _state.alpha *= std::min(object.alpha, 1.0);
    // A transform that flattens everything has no inverse, which the mask and `visibleArea` need.
    if (_state.toPixels.determinant() != 0) {
        if (object.mask()) {
            const Box area = object.maskArea();
            _state.mask = object.mask();
            // Maps pixels to 0 to 1 across the mask. With an area 200 wide at x 100 and no other
            // transform, pixel 150 becomes 0.25.
            _state.toMask = (_state.toPixels * Transform{area.width, 0, 0, area.height, area.x, area.y}).inverse();
            clipTo(area);
        }
        object.paint(*this);
    }
    _state = outer;
}

// Clips can only shrink. For a turned object the clip is the upright box around the turned one, so
// it may let through a little more than `box`.
void Painter::clipTo(const Box& box) {
    _state.clip = _state.clip.intersection(_state.toPixels(box));
}

Box Painter::visibleArea() const {
    // Under a rotation this is again a box around the true area: it may be too large, but leaves
    // out nothing that can be seen.
    return _state.toPixels.inverse()(_state.clip);
}

void Painter::drawImage(const ImageRef& image, const Box& source, const Box& destination, const Brush& brush,
                        const Transform& placement) {
    const Transform toPixels = _state.toPixels * placement;
    if (!image || toPixels(destination).intersection(_state.clip).isEmpty()) return;
    // A part of a sheet is sampled from a little inside, or its neighbours would bleed in.
    const bool isWhole = source == Box(0, 0, image->width, image->height);
    // Smooth filtering mixes neighbouring texels and needs the wider inset, which is 0.25 units at
    // a density of 2. Nearest filtering needs only room for rounding.
    const double inset = isWhole ? 0 : brush.isNearestFiltered ? 0.01 : 0.5 / image->densityFor(_list.contentScale);
    begin(DrawList::Source::image, image, brush);
    addBox(toPixels, destination, inTexture(source.grown(-inset), image->width, image->height));
}

void Painter::fillBox(const Box& box, const Brush& brush) {
    if (box.isEmpty() || brush.color.alpha <= 0) return;
    begin(DrawList::Source::color, nullptr, brush);
    addBox(_state.toPixels, box, {});
}

// Fills a fan of triangles from the first corner, drawn half a pixel inside the outline, and rings
// it with a band that fades from full coverage to none half a pixel outside. Offsets are taken
// after mapping to pixels, so the band stays as thin at every scale.
void Painter::fillConvex(std::span<const Point> outline, const Brush& brush) {
    const size_t count = outline.size();
    if (count < 3 || brush.color.alpha <= 0) return;
    const auto pixel = [&](size_t index) { return _state.toPixels(outline[index % count]); };
    const auto edge = [&](size_t index, double side) {
        // `count` is added before the 1 is taken off because the index is unsigned and would wrap
        // below 0.
        const Point step = mitre(pixel(index + count - 1), pixel(index), pixel(index + 1));
        return Corner{pixel(index) + step * (side / 2), {}, side < 0 ? 1.0 : 0.0};
    };
    begin(DrawList::Source::color, nullptr, brush);
    for (size_t index = 0; index < count; ++index) {
        for (const size_t corner : {size_t{0}, index, index + 1}) addVertex(edge(corner, -1));
        addQuad(edge(index, 1), edge(index + 1, 1), edge(index + 1, -1), edge(index, -1));
    }
}

void Painter::strokeLine(std::span<const Point> points, double width, const Brush& brush) {
    if (points.size() < 2 || brush.color.alpha <= 0) return;
    // The root of the determinant is the mean scale: doubling both axes gives 4, hence 2.
    const double half = width * std::sqrt(std::abs(_state.toPixels.determinant())) / 2;
    const std::array<double, 4> offsets{-half - 0.5, std::min(0.5 - half, 0.0), std::max(half - 0.5, 0.0), half + 0.5};
    // Past the last point the index stays on it, and `mitre` takes the repeated point for an end.
    // The first point is handled likewise below.
    const auto pixel = [&](size_t index) { return _state.toPixels(points[std::min(index, points.size() - 1)]); };
    const auto across = [&](size_t index, size_t band) {
        const Point step = mitre(pixel(index > 0 ? index - 1 : 0), pixel(index), pixel(index + 1));
        return Corner{pixel(index) + step * offsets[band], {}, band % 3 == 0 ? 0.0 : 1.0};
    };
    begin(DrawList::Source::color, nullptr, brush);
    for (size_t index = 0; index + 1 < points.size(); ++index) {
        for (size_t band = 0; band < 3; ++band) {
            addQuad(across(index, band), across(index + 1, band), across(index + 1, band + 1), across(index, band + 1));
        }
    }
}

void Painter::drawText(std::u32string_view letters, const Font& font, double size, Point baseline, const Brush& brush) {
    if (!font.typeface) return;
    const Transform& toPixels = _state.toPixels;
    const double exactSize = size * font.scale * std::sqrt(std::abs(toPixels.determinant()));
    const int pixelSize = std::clamp(static_cast<int>(std::lround(exactSize)), 1, largestGlyph);
    // Upright letters land on whole pixels, where they are sharp.
    const bool isUpright = toPixels.b == 0 && toPixels.a == toPixels.d && toPixels.a > 0 && pixelSize < largestGlyph;
    // Undoes the rounding and the cap of `pixelSize` for letters that are not upright: size 1000
    // at scale 1 uses letters of 600 pixels, each worth 1.67 units.
    const double unitsPerPixel = size * font.scale / pixelSize;

    begin(DrawList::Source::glyphs, nullptr, brush);
    Point pen = baseline + Point{0, font.baseline * size};
    for (const char32_t letter : letters) {
        if (const auto* glyph = _glyphs.find(*font.typeface, letter, pixelSize)) {
            // Only the drawn position is rounded. The pen keeps its fraction, so rounding errors
            // do not add up along the line.
            const Point origin = toPixels(pen);
            const Transform placement = isUpright
                                            ? Transform::translation({std::round(origin.x), std::round(origin.y)})
                                            : toPixels * Transform{unitsPerPixel, 0, 0, unitsPerPixel, pen.x, pen.y};
            addBox(placement, {glyph->offset.x, glyph->offset.y, glyph->source.width, glyph->source.height},
                   inTexture(glyph->source, _glyphs.side(), _glyphs.side()));
        }
        // The pen moves on even when the atlas had no glyph to draw.
        pen.x += font.advance(letter, size);
    }
}

void Painter::begin(DrawList::Source source, const ImageRef& image, const Brush& brush) {
    _color = brush.color;
    _color.alpha = std::clamp(_color.alpha * _state.alpha, 0.0, 1.0);
    DrawList::Material material{.source = source,
                                .image = image,
                                .blendMode = brush.blendMode,
                                .isNearestFiltered = brush.isNearestFiltered,
                                .isSoft = brush.isSoft,
                                .isTranslucent = _color.alpha < 1,
                                .hueRotation = brush.hueRotation,
                                .clip = _state.clip,
                                .mask = _state.mask,
                                .toMask = _state.toMask};
    // Only the last batch is compared, which keeps the painting order. Colour lives in the
    // vertices, so a red and a blue opaque box under the same clip share one batch of 12 vertices.
    if (_list.batches.empty() || _list.batches.back().material != material) {
        _list.batches.push_back({std::move(material)});
    }
}

// The corners must go round the quad, since the two triangles share the diagonal from `a` to `c`.
void Painter::addQuad(const Corner& a, const Corner& b, const Corner& c, const Corner& d) {
    for (const Corner* corner : {&a, &b, &c, &a, &c, &d}) addVertex(*corner);
}

// Each corner is mapped by itself, so a turned box keeps its true shape.
void Painter::addBox(const Transform& toPixels, const Box& box, const Box& uv) {
    addQuad({toPixels(box.topLeft()), uv.topLeft()}, {toPixels(Point{box.right(), box.y}), {uv.right(), uv.y}},
            {toPixels(Point{box.right(), box.bottom()}), {uv.right(), uv.bottom()}},
            {toPixels(Point{box.x, box.bottom()}), {uv.x, uv.bottom()}});
}

void Painter::addVertex(const Corner& corner) {
    // Colours are premultiplied by alpha and coverage: pure red at alpha 0.5 is stored as 128, 0,
    // 0, 128. `begin` has already clamped alpha, so the bytes cannot overflow.
    const auto byte = [scale = 255 * _color.alpha * corner.coverage](double component) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(component, 0.0, 1.0) * scale));
    };
    _list.vertices.push_back({static_cast<float>(corner.pixel.x),
                              static_cast<float>(corner.pixel.y),
                              static_cast<float>(corner.uv.x),
                              static_cast<float>(corner.uv.y),
                              {byte(_color.red), byte(_color.green), byte(_color.blue), byte(1)}});
    ++_list.batches.back().vertexCount;
}

}
