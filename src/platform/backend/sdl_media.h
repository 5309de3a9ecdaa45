#pragma once

#include "platform/display/media.h"

struct SDL_Surface;

namespace platform {

class SdlMedia final : public Media {
public:
    std::optional<Bitmap> decode(const std::filesystem::path& picture) override;
    std::unique_ptr<Typeface> openTypeface(const std::filesystem::path& file) override;
};

using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

/// As RGB bytes when it has no transparency and `keepRgb` allows, else as RGBA. Null for a broken file.
Surface loadSurface(const std::filesystem::path& picture, bool keepRgb);
bool savePng(const Bitmap& bitmap, const std::filesystem::path& file);

}
