#pragma once

#include <map>
#include <tuple>

#include "platform/display/media.h"

namespace platform {

/// Every letter on the screen, at the size it is shown, in one square of coverage bytes.
class GlyphAtlas {
public:
    struct Glyph {
        Box source;
        Point offset;
    };

    /// Null when there is no room left; `makeRoom` then starts afresh.
    const Glyph* find(Typeface& typeface, char32_t letter, int pixelSize);
    bool isFull() const { return _isFull; }
    void makeRoom(bool mustGrow);

    int side() const { return _side; }
    const std::vector<std::uint8_t>& coverage() const { return _coverage; }
    /// Changes whenever the bytes do.
    int version() const { return _version; }

private:
    static constexpr int largestSide = 4096;

    int _side = 512;
    int _version = 0;
    bool _isFull = false;
    int _shelfX = 1, _shelfY = 1, _shelfHeight = 0;
    std::vector<std::uint8_t> _coverage;
    std::map<std::tuple<const Typeface*, char32_t, int>, Glyph> _glyphs;
};

}
