/*
 * Small value types for positions, areas, colours and affine maps, with y pointing down. Points
 * and boxes are carried between coordinate systems by calling a `Transform` on them; maps are
 * chained with `*` and reversed with `inverse`. Nothing here checks its input: boxes may have
 * negative sizes, and a map may be impossible to reverse, so callers test `isEmpty` and
 * `determinant`.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>
#include <type_traits>

namespace platform {

/// Lets whole and fractional numbers mix freely in braces.
template <class T>
concept Number = std::is_arithmetic_v<T>;

constexpr double radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

struct Point {
    double x = 0;
    double y = 0;

    constexpr Point() = default;
    constexpr Point(Number auto x, Number auto y) : x(x), y(y) {}

    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator*(double factor) const { return {x * factor, y * factor}; }
    // Exact, without tolerance; points that differ by a rounding error are different.
    bool operator==(const Point&) const = default;
    double length() const { return std::hypot(x, y); }
};

/// An upright rectangle, given by its top-left corner and its size.
struct Box {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    constexpr Box() = default;
    constexpr Box(Number auto x, Number auto y, Number auto width, Number auto height)
        : x(x), y(y), width(width), height(height) {}
    static constexpr Box around(Point center, double width, double height) {
        return {center.x - width / 2, center.y - height / 2, width, height};
    }

    bool operator==(const Box&) const = default;
    constexpr double right() const { return x + width; }
    constexpr double bottom() const { return y + height; }
    constexpr Point topLeft() const { return {x, y}; }
    constexpr Point center() const { return {x + width / 2, y + height / 2}; }
    constexpr bool isEmpty() const { return width <= 0 || height <= 0; }
    // The right and bottom edges are outside, so a point on the border of two adjoining boxes
    // belongs to just one.
    constexpr bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
    constexpr Box moved(Point by) const { return {x + by.x, y + by.y, width, height}; }
    // A negative amount shrinks the box, and may turn it inside out: 10 by 10 grown by -6 is -2 by
    // -2, which counts as empty.
    constexpr Box grown(double by) const { return {x - by, y - by, width + 2 * by, height + 2 * by}; }

    // Boxes that do not meet give a negative size. Spans 0 to 10 and 15 to 25 give a left of 15
    // and a width of -5, so test `isEmpty` before using the result.
    constexpr Box intersection(const Box& other) const {
        const double left = std::max(x, other.x), top = std::max(y, other.y);
        return {left, top, std::min(right(), other.right()) - left, std::min(bottom(), other.bottom()) - top};
    }
    // An empty box still counts by its position: a default one united with a 10 by 10 box at (50,
    // 50) gives 60 by 60 from the origin.
    constexpr Box united(const Box& other) const {
        const double left = std::min(x, other.x), top = std::min(y, other.y);
        return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
    }
};

/// Components from 0 to 1.
struct Color {
    // Not multiplied by alpha; the painter does that for each vertex.
    double red = 1;
    double green = 1;
    double blue = 1;
    double alpha = 1;

    bool operator==(const Color&) const = default;
};

constexpr Color white{1, 1, 1};
constexpr Color black{0, 0, 0};

/// An affine map: (x, y) becomes (a x + c y + tx, b x + d y + ty).
struct Transform {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Transform translation(Point by) { return {1, 0, 0, 1, by.x, by.y}; }
    static Transform scaling(double x, double y) { return {x, 0, 0, y, 0, 0}; }
    /// Clockwise on the screen.
    static Transform rotation(double degrees) {
        // With y pointing down, 90 degrees takes (1, 0) to (0, 1), from right to down.
        const double cos = std::cos(radians(degrees)), sin = std::sin(radians(degrees));
        return {cos, sin, -sin, cos, 0, 0};
    }

    bool operator==(const Transform&) const = default;
    Point operator()(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The upright box around the mapped one.
    Box operator()(const Box& box) const {
        // The centre maps exactly, and the absolute values add up how far each side reaches along
        // each axis. A box of 10 by 20 turned by 90 degrees becomes 20 by 10.
        const Point center = (*this)(box.center());
        return Box::around(center, std::abs(a * box.width) + std::abs(c * box.height),
                           std::abs(b * box.width) + std::abs(d * box.height));
    }
    /// First `inner`, then this.
    Transform operator*(const Transform& inner) const {
        // The inner shift goes through the whole outer map, so order matters: scaling by 2 after a
        // shift of 5 shifts by 10, while the other order shifts by 5.
        const Point origin = (*this)(Point{inner.tx, inner.ty});
        return {a * inner.a + c * inner.b,
                b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,
                b * inner.c + d * inner.d,
                origin.x,
                origin.y};
    }
    // The factor by which areas grow: negative when the map mirrors, 0 when it flattens everything
    // to a line or a point.
    double determinant() const { return a * d - b * c; }
    // Needs a determinant other than 0, which it divides by. For a scale of 2 and a shift of 10
    // the inverse has scale 0.5 and shift -5, so 30 goes back to 10.
    Transform inverse() const {
        const double det = determinant();
        return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
    }
};

}
