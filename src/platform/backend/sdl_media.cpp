/*
 * Loads and saves pictures and opens typefaces through SDL, SDL_image and SDL_ttf. loadSurface
 * tries the quick PNG reader first, falls back on SDL_image and settles the pixel format, so that
 * callers meet only RGBA or, where they allow it, RGB. SdlTypeface keeps one font open and changes
 * its size as needed, between a large size for measuring and the sizes that glyphs are drawn at.
 */
#include "platform/backend/sdl_media.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <utility>

#include "platform/backend/png_reader.h"

namespace platform {
namespace {

const std::uint8_t* rowOf(const SDL_Surface& surface, int row) {
    return static_cast<const std::uint8_t*>(surface.pixels) + static_cast<std::ptrdiff_t>(row) * surface.pitch;
}

// Owns the font and one use of SDL_ttf. Only isOpen and the destructor allow for a font that
// failed to open, so isOpen has to be asked before anything else.
class SdlTypeface final : public Typeface {
public:
    explicit SdlTypeface(const std::filesystem::path& file) {
        TTF_Init();
        _font = TTF_OpenFont(file.c_str(), _size);
        // Hinting would fit letters to whole pixels at each size, and advances measured at one
        // size would not scale to the others.
        if (_font) TTF_SetFontHinting(_font, TTF_HINTING_NONE);
    }
    ~SdlTypeface() override {
        // The font goes first, while SDL_ttf is still running. TTF_Init counts its calls, so
        // quitting here leaves other open typefaces working.
        if (_font) TTF_CloseFont(_font);
        TTF_Quit();
    }
    SdlTypeface(const SdlTypeface&) = delete;
    SdlTypeface& operator=(const SdlTypeface&) = delete;

    bool isOpen() const { return _font != nullptr; }

    // Gives the advance as a fraction of the font size: 556 pixels at size 1000 is 0.556. Each
    // letter is measured once; if that fails, 0 is remembered for it.
    double advance(char32_t letter) override {
        const auto [found, isNew] = _advances.try_emplace(letter);
        if (isNew) {
            int pixels = 0;
            resize(measuringSize);
            TTF_GlyphMetrics32(_font, letter, nullptr, nullptr, nullptr, nullptr, &pixels);
            found->second = static_cast<double>(pixels) / measuringSize;
        }
        return found->second;
    }

    GlyphBitmap rasterize(char32_t letter, int pixelSize) override {
        resize(pixelSize);
        int left = 0, right = 0, bottom = 0, top = 0;
        TTF_GlyphMetrics32(_font, letter, &left, &right, &bottom, &top, nullptr);
        // Shaded rendering gives one byte a pixel, and with white on black that byte is the
        // coverage itself.
        const Surface cell(TTF_RenderGlyph32_Shaded(_font, letter, {255, 255, 255, 255}, {0, 0, 0, 255}),
                           SDL_FreeSurface);
        if (!cell || right <= left || top <= bottom) return {};
        // The cell is a whole line high, and grows where the letter reaches out of it.
        const int penX = std::max(0, -left), baseline = std::max(TTF_FontAscent(_font), top);
        // With ascent 40, a letter whose top is 30 starts at row 10, and one whose top is 45 at
        // row 0. A left of -3 moves the pen to column 3, so the letter starts at column 0.
        const int firstRow = baseline - top, firstColumn = penX + left;
        // Cut to what the cell holds, so that the copy below stays inside it even if the metrics
        // say more.
        GlyphBitmap glyph{left, -top, std::min(right - left, cell->w - firstColumn),
                          std::min(top - bottom, cell->h - firstRow)};
        if (glyph.width <= 0 || glyph.height <= 0) return {};
        for (int row = 0; row < glyph.height; ++row) {
            const std::uint8_t* start = rowOf(*cell, firstRow + row) + firstColumn;
            glyph.coverage.insert(glyph.coverage.end(), start, start + glyph.width);
        }
        return glyph;
    }

private:
    static constexpr int measuringSize = 1000;

    void resize(int size) {
        // _size starts as the size that the font is opened with, so the two agree from the
        // beginning.
        if (std::exchange(_size, size) != size) TTF_SetFontSize(_font, size);
    }

    TTF_Font* _font = nullptr;
    int _size = measuringSize;
    std::map<char32_t, double> _advances;
};

}

Surface loadSurface(const std::filesystem::path& picture, bool keepRgb) {
    Surface surface = readPlainPng(picture);
    // The null surface from readPlainPng already carries SDL_FreeSurface, which then frees what
    // IMG_Load gives.
    if (!surface) surface.reset(IMG_Load(picture.c_str()));
    if (!surface || surface->format->format == SDL_PIXELFORMAT_RGBA32) return surface;
    // A colour key is transparency too, which RGB bytes alone would lose, so such a picture goes
    // on to be converted.
    if (keepRgb && surface->format->format == SDL_PIXELFORMAT_RGB24 && !SDL_HasColorKey(surface.get())) return surface;
    return {SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface};
}

std::optional<Bitmap> SdlMedia::decode(const std::filesystem::path& picture) {
    const Surface surface = loadSurface(picture, false);
    if (!surface) return std::nullopt;
    Bitmap bitmap{surface->w, surface->h};
    // Row by row, because a surface may pad its rows while a Bitmap has none.
    for (int row = 0; row < bitmap.height; ++row) {
        bitmap.pixels.insert(bitmap.pixels.end(), rowOf(*surface, row), rowOf(*surface, row) + 4 * bitmap.width);
    }
    return bitmap;
}

std::unique_ptr<Typeface> SdlMedia::openTypeface(const std::filesystem::path& file) {
    auto typeface = std::make_unique<SdlTypeface>(file);
    return typeface->isOpen() ? std::move(typeface) : nullptr;
}

bool savePng(const Bitmap& bitmap, const std::filesystem::path& file) {
    // The surface borrows the bitmap's pixels and does not free them. Saving only reads them,
    // which is why the const can be cast away.
    const Surface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(bitmap.pixels.data()), bitmap.width, bitmap.height,
                                           32, 4 * bitmap.width, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    return surface && IMG_SavePNG(surface.get(), file.c_str()) == 0;
}

}
