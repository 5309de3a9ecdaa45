#include "platform/backend/gl_textures.h"

#include <SDL_image.h>
#include <SDL_surface.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <thread>
#include <utility>

#include "platform/display/glyph_atlas.h"
#include "platform/resources.h"

namespace platform {
namespace {

/// Filtering would otherwise pull the colour of clear pixels into a picture's edge. Gives whether every pixel was
/// opaque already, as some pictures are that keep a channel for transparency.
bool premultiply(SDL_Surface& surface) {
    bool isOpaque = true;
    auto* pixel = static_cast<std::uint8_t*>(surface.pixels);
    for (const auto* end = pixel + static_cast<std::ptrdiff_t>(surface.pitch) * surface.h; pixel < end; pixel += 4) {
        const int alpha = pixel[3];
        if (alpha == 255) continue;
        isOpaque = false;
        for (int channel = 0; channel < 3; ++channel) pixel[channel] = (pixel[channel] * alpha + 127) / 255;
    }
    return isOpaque;
}

/// Calls `work` with every index below `count`, on this thread and a few others.
void inParallel(size_t count, const std::function<void(size_t)>& work) {
    static const size_t threads = std::clamp<size_t>(std::thread::hardware_concurrency(), 1, 4);
    std::atomic<size_t> next = 0;
    const auto worker = [&] {
        for (size_t index = next++; index < count; index = next++) work(index);
    };
    std::vector<std::jthread> helpers;
    for (size_t helper = 1; helper < std::min(threads, count); ++helper) helpers.emplace_back(worker);
    worker();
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

GlTextures::GlTextures() {
    // Once, here: the decoders are started on one thread before several use them.
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

GlTextures::Entry& GlTextures::entryFor(const ImageRef& image) {
    Entry& entry = _textures[image->files.at(1)];
    if (entry.user.expired()) entry.user = image;
    return entry;
}

bool GlTextures::needsUpload(const ImageRef& image, double contentScale) {
    const auto found = _textures.find(image->files.at(1));
    return found == _textures.end() || found->second.texture.density != image->densityFor(contentScale);
}

GlTextures::Decoded GlTextures::decode(const std::filesystem::path& file) {
    Surface surface = loadSurface(file, true);
    if (!surface) return {};
    const bool isOpaque = surface->format->BytesPerPixel == 3 || premultiply(*surface);
    return {std::move(surface), isOpaque};
}

void GlTextures::prepare(const DrawList& list) {
    std::vector<std::filesystem::path> files;
    for (const auto& batch : list.batches) {
        for (const ImageRef& image : {batch.material.image, batch.material.mask}) {
            if (!image || !needsUpload(image, list.contentScale)) continue;
            const auto& file = image->files.at(image->densityFor(list.contentScale));
            if (std::ranges::find(files, file) == files.end()) files.push_back(file);
        }
    }
    std::vector<Decoded> decoded(files.size());
    inParallel(files.size(), [&](size_t index) {
        decoded[index] = decode(files[index]);
    });
    for (size_t index = 0; index < files.size(); ++index) _decoded.insert_or_assign(files[index], std::move(decoded[index]));
}

const GlTextures::Texture& GlTextures::bind(const ImageRef& image, double contentScale, Resources& resources) {
    Entry& entry = entryFor(image);
    entry.lastDrawn = _frame;
    Texture& texture = entry.texture;
    if (const int density = image->densityFor(contentScale); texture.density != density) {
        glDeleteTextures(1, &texture.name);
        texture = {.density = density};
        const auto& file = image->files.at(density);
        const auto found = _decoded.find(file);
        Decoded decoded;
        if (found != _decoded.end()) {
            decoded = std::move(found->second);
            _decoded.erase(found);
        } else {
            decoded = decode(file);
        }
        if (const SDL_Surface* surface = decoded.surface.get()) {
            const GLenum format = surface->format->BytesPerPixel == 3 ? GL_RGB : GL_RGBA;
            texture = {newTexture(), density, decoded.isOpaque, static_cast<size_t>(surface->w) * surface->h * 4};
            glTexImage2D(GL_TEXTURE_2D, 0, format, surface->w, surface->h, 0, format, GL_UNSIGNED_BYTE,
                         surface->pixels);
            ++_uploads;
        } else {
            resources.reportBroken(image->path);
        }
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
    ++_frame;
    _decoded.clear();
    std::vector<std::map<std::filesystem::path, Entry>::iterator> unused;
    size_t unusedBytes = 0;
    for (auto entry = _textures.begin(); entry != _textures.end(); ++entry) {
        if (!entry->second.user.expired()) continue;
        unused.push_back(entry);
        unusedBytes += entry->second.texture.bytes;
    }
    std::ranges::sort(unused, {}, [](const auto& entry) { return entry->second.lastDrawn; });
    for (const auto& entry : unused) {
        if (unusedBytes <= _keptBytes && entry->second.texture.bytes > 0) continue;
        unusedBytes -= entry->second.texture.bytes;
        glDeleteTextures(1, &entry->second.texture.name);
        _textures.erase(entry);
    }
}

}
