#pragma once

#include <array>
#include <vector>

#include "platform/display/image.h"

namespace platform {

enum class BlendMode { normal, add, screen, multiply };

/// How something is laid on the screen.
struct Brush {
    Color color = white;
    BlendMode blendMode = BlendMode::normal;
    bool isNearestFiltered = false;
    double hueRotation = 0;  ///< In degrees.
    /// For heaps of blurry pictures: a run of them is drawn at a quarter of the size and then stretched.
    bool isSoft = false;
};

/// A frame as triangles in pixels. Two equal lists give equal pixels, which is how a still frame is recognised.
struct DrawList {
    struct Vertex {
        float x, y, u, v;
        std::array<std::uint8_t, 4> color;  ///< Premultiplied by its alpha.

        bool operator==(const Vertex&) const = default;
    };
    enum class Source { color, image, glyphs };
    struct Material {
        Source source = Source::color;
        ImageRef image;
        BlendMode blendMode = BlendMode::normal;
        bool isNearestFiltered = false;
        bool isSoft = false;
        bool isTranslucent = false;  ///< By its vertex colours.
        double hueRotation = 0;
        Box clip;
        ImageRef mask;
        Transform toMask;  ///< From pixels to the mask's texture coordinates.

        bool operator==(const Material&) const = default;
    };
    struct Batch {
        Material material;
        int vertexCount = 0;

        bool operator==(const Batch&) const = default;
    };

    int width = 0;
    int height = 0;
    double contentScale = 1;
    int glyphVersion = 0;
    std::vector<Batch> batches;
    std::vector<Vertex> vertices;

    bool operator==(const DrawList&) const = default;
};

}
