/*
 * Packs rasterized letters into the square from left to right on shelves, each as high as its
 * tallest letter, with one pixel left free between neighbours. A letter is rasterized on its first
 * request and found in the map afterwards.
 */
#include "platform/display/glyph_atlas.h"

#include <utility>

namespace platform {

const GlyphAtlas::Glyph* GlyphAtlas::find(Typeface& typeface, char32_t letter, int pixelSize) {
    const std::tuple key{&typeface, letter, pixelSize};
    if (const auto found = _glyphs.find(key); found != _glyphs.end()) return &found->second;

    const GlyphBitmap bitmap = typeface.rasterize(letter, pixelSize);
    if (_shelfX + bitmap.width >= _side) {
        _shelfX = 1;
        // With a shelf at 1 whose tallest letter is 20, the next begins at 22.
        _shelfY += std::exchange(_shelfHeight, 0) + 1;
    }
    if (bitmap.width + 1 >= _side || _shelfY + bitmap.height >= _side) {
        _isFull = true;
        return nullptr;
    }
    // Allocates zeroed bytes for the first letter and changes nothing after that.
    _coverage.resize(static_cast<size_t>(_side) * _side);
    for (int row = 0; row < bitmap.height; ++row) {
        std::copy_n(bitmap.coverage.begin() + row * bitmap.width, bitmap.width,
                    _coverage.begin() + (_shelfY + row) * _side + _shelfX);
    }
    const Glyph glyph{{_shelfX, _shelfY, bitmap.width, bitmap.height}, {bitmap.left, bitmap.top}};
    _shelfX += bitmap.width + 1;
    _shelfHeight = std::max(_shelfHeight, bitmap.height);
    ++_version;
    return &(_glyphs[key] = glyph);
}

void GlyphAtlas::makeRoom(bool mustGrow) {
    GlyphAtlas empty;
    empty._side = mustGrow ? std::min(2 * _side, largestSide) : _side;
    // Counts on instead of starting at zero, since draw lists are compared by this number and new
    // contents must not pass for old ones. Pointers that find gave out end here.
    empty._version = _version + 1;
    *this = std::move(empty);
}

}
