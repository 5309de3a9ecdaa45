#include "platform/backend/gl_textures.h"

#include <SDL_surface.h>

#include <utility>

#include "platform/backend/sdl_media.h"
#include "platform/display/glyph_atlas.h"
#include "platform/resources.h"

namespace platform {
namespace {

/// Filtering would otherwise pull the colour of clear pixels into a picture's edge.
void premultiply(SDL_Surface& surface) {
    auto* pixel = static_cast<std::uint8_t*>(surface.pixels);
    for (const auto* end = pixel + static_cast<std::ptrdiff_t>(surface.pitch) * surface.h; pixel < end; pixel += 4) {
        const int alpha = pixel[3];
        if (alpha == 255) continue;
        for (int channel = 0; channel < 3; ++channel) pixel[channel] = (pixel[channel] * alpha + 127) / 255;
    }
}

GlTextures::Texture upload(const Image& image, int density) {
    const Surface surface = loadSurface(image.files.at(density), true);
    if (!surface) return {.density = density};
    const bool isOpaque = surface->format->BytesPerPixel == 3;
    if (!isOpaque) premultiply(*surface);
    const GLuint name = newTexture();
    const GLenum format = isOpaque ? GL_RGB : GL_RGBA;
    glTexImage2D(GL_TEXTURE_2D, 0, format, surface->w, surface->h, 0, format, GL_UNSIGNED_BYTE, surface->pixels);
    return {name, density, isOpaque};
}

}

GLuint newTexture() {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    setFilter(false);
    return name;
}

void setFilter(bool isNearest) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, isNearest ? GL_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, isNearest ? GL_NEAREST : GL_LINEAR);
}

const GlTextures::Texture& GlTextures::bind(const ImageRef& image, double contentScale, Resources& resources) {
    Texture& texture = _textures[image];
    if (const int density = image->densityFor(contentScale); texture.density != density) {
        glDeleteTextures(1, &texture.name);
        texture = upload(*image, density);
        if (texture.name == 0) resources.reportBroken(image->path);
    }
    glBindTexture(GL_TEXTURE_2D, texture.name);
    return texture;
}

void GlTextures::bind(const GlyphAtlas& glyphs) {
    if (_glyphs == 0) _glyphs = newTexture();
    glBindTexture(GL_TEXTURE_2D, _glyphs);
    if (std::exchange(_glyphVersion, glyphs.version()) == glyphs.version()) return;
    glTexImage2D(GL_TEXTURE_2D, 0, GL_ALPHA, glyphs.side(), glyphs.side(), 0, GL_ALPHA, GL_UNSIGNED_BYTE,
                 glyphs.coverage().data());
}

void GlTextures::freeUnused() {
    std::erase_if(_textures, [](const auto& entry) {
        if (entry.first.expired()) glDeleteTextures(1, &entry.second.name);
        return entry.first.expired();
    });
}

}
