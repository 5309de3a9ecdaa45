#pragma once

#include "platform/backend/sdl_media.h"

namespace platform {

/// The kind of PNG that the asset compiler writes, RGBA at 8 bits a channel and not interlaced, read with an inflater
/// a few times faster than the one that SDL_image uses: inflating is most of the time that a big picture takes.
/// Null for any other file, which is left to SDL_image.
Surface readPlainPng(const std::filesystem::path& file);

}
