#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "platform/display/image.h"

namespace platform {

/// One letter's coverage, a byte a pixel, placed from the pen's position on the baseline.
struct GlyphBitmap {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage;
};

class Typeface {
public:
    virtual ~Typeface() = default;

    /// As a fraction of the font size.
    virtual double advance(char32_t letter) = 0;
    virtual GlyphBitmap rasterize(char32_t letter, int pixelSize) = 0;
};

/// The file formats that the display needs a library for.
class Media {
public:
    virtual ~Media() = default;

    virtual std::optional<Bitmap> decode(const std::filesystem::path& picture) = 0;
    /// Null when the file is not a font.
    virtual std::unique_ptr<Typeface> openTypeface(const std::filesystem::path& file) = 0;
};

}
