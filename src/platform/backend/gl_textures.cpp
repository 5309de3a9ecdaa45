/*
 * Keeps pictures as GL textures, one entry per picture file, and holds the glyph atlas in a
 * texture of its own. A frame's pictures go through prepare, which decodes them on worker threads
 * and uploads on the calling thread; bind then hands out each texture and decodes on the spot what
 * is still lacking. Both decide through needsUpload and end in upload, so a picture is made again
 * just when its density changes or its entry has been freed. freeUnused advances the frame count
 * that bind stamps on entries, and judges by it what has gone undrawn longest.
 */
#include "platform/backend/gl_textures.h"

#include <SDL_image.h>
#include <SDL_surface.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>

#include "platform/display/glyph_atlas.h"
#include "platform/resources.h"

namespace platform {
namespace {

// hardware_concurrency may give 0 when it cannot tell, which the clamp turns into 1; 16 cores give
// 4.
const size_t decoderCount = std::clamp<size_t>(std::thread::hardware_concurrency(), 1, 4);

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

}

GLuint newTexture() {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // GL's default minifying filter needs mipmaps, without which the texture would count as
    // incomplete and could not be sampled.
    setFilter(false);
    return name;
}

// Changes whichever texture is bound to the active unit, so the texture has to be bound first.
void setFilter(bool isNearest) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, isNearest ? GL_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, isNearest ? GL_NEAREST : GL_LINEAR);
}

GlTextures::GlTextures() {
    // Once, here: the decoders are started on one thread before several use them.
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

// Creates the entry if there is none. The key is the density 1 file whatever density is loaded, so
// a change of density replaces the texture in place. A picture loaded anew from the same file
// takes over an entry whose former user is gone.
GlTextures::Entry& GlTextures::entryFor(const ImageRef& image) {
    Entry& entry = _textures[image->files.at(1)];
    if (entry.user.expired()) entry.user = image;
    return entry;
}

// Looks up without creating an entry. A broken file's entry records the density that was tried, so
// it is not decoded again at every draw.
bool GlTextures::needsUpload(const ImageRef& image, double contentScale) {
    const auto found = _textures.find(image->files.at(1));
    return found == _textures.end() || found->second.texture.density != image->densityFor(contentScale);
}

GlTextures::Decoded GlTextures::decode(const std::filesystem::path& file) {
    Surface surface = loadSurface(file, true);
    if (!surface) return {};
    // The order matters: 3-byte pixels have no alpha and must not reach premultiply, which steps
    // by 4.
    const bool isOpaque = surface->format->BytesPerPixel == 3 || premultiply(*surface);
    return {std::move(surface), isOpaque};
}

void GlTextures::prepare(const DrawList& list, Resources& resources) {
    std::vector<ImageRef> images;
    for (const auto& batch : list.batches) {
        for (const ImageRef& image : {batch.material.image, batch.material.mask}) {
            if (!image || !needsUpload(image, list.contentScale)) continue;
            // A picture drawn by several batches is decoded once.
            if (std::ranges::find(images, image) == images.end()) images.push_back(image);
        }
    }
    if (images.empty()) return;
    // Each picture goes to GL as soon as it is decoded, while the others are still being decoded.
    std::vector<Decoded> decoded(images.size());
    std::vector<size_t> done;
    std::mutex guard;
    std::condition_variable isDone;
    std::atomic<size_t> next = 0;
    const auto decodeTheNext = [&] {
        // The atomic counter gives each index to one decoder only; a decoder ends when it draws an
        // index past the last picture.
        for (size_t index = next++; index < images.size(); index = next++) {
            Decoded picture = decode(images[index]->files.at(images[index]->densityFor(list.contentScale)));
            const std::scoped_lock lock(guard);
            decoded[index] = std::move(picture);
            done.push_back(index);
            isDone.notify_one();
        }
    };
    // Declared after all that the decoders refer to, so it is destroyed first and joins them while
    // the mutex, the condition and the vectors still exist.
    std::vector<std::jthread> decoders;
    for (size_t count = 0; count < std::min(decoderCount, images.size()); ++count) decoders.emplace_back(decodeTheNext);
    for (size_t uploaded = 0; uploaded < images.size(); ++uploaded) {
        std::unique_lock lock(guard);
        isDone.wait(lock, [&] { return !done.empty(); });
        const size_t index = done.back();
        done.pop_back();
        Decoded picture = std::move(decoded[index]);
        // Unlocked before the upload, so that decoders can hand in pictures meanwhile. GL calls
        // stay on this thread, where the context is current.
        lock.unlock();
        upload(images[index], images[index]->densityFor(list.contentScale), std::move(picture), resources);
    }
}

// The reference points into a map node, so other insertions leave it valid; it ends when
// freeUnused erases the entry.
const GlTextures::Texture& GlTextures::bind(const ImageRef& image, double contentScale, Resources& resources) {
    if (const int density = image->densityFor(contentScale); needsUpload(image, contentScale)) {
        upload(image, density, decode(image->files.at(density)), resources);
    }
    Entry& entry = entryFor(image);
    entry.lastDrawn = _frame;
    glBindTexture(GL_TEXTURE_2D, entry.texture.name);
    return entry.texture;
}

void GlTextures::upload(const ImageRef& image, int density, Decoded decoded, Resources& resources) {
    Texture& texture = entryFor(image).texture;
    glDeleteTextures(1, &texture.name);
    // Set before the check for a broken file, so that a failure leaves name 0, no bytes and the
    // density that was tried.
    texture = {.density = density};
    const SDL_Surface* surface = decoded.surface.get();
    if (!surface) return resources.reportBroken(image->path);
    const GLenum format = surface->format->BytesPerPixel == 3 ? GL_RGB : GL_RGBA;
    // Counts 4 bytes a pixel for RGB too: 1024 by 1024 is 4 MiB, so 16 of them fill the default
    // budget. newTexture leaves the new texture bound for the call below.
    texture = {newTexture(), density, decoded.isOpaque, static_cast<size_t>(surface->w) * surface->h * 4};
    glTexImage2D(GL_TEXTURE_2D, 0, format, surface->w, surface->h, 0, format, GL_UNSIGNED_BYTE, surface->pixels);
    ++_uploads;
}

void GlTextures::bind(const GlyphAtlas& glyphs) {
    if (_glyphs == 0) _glyphs = newTexture();
    glBindTexture(GL_TEXTURE_2D, _glyphs);
    // Stores the new version and compares the old one in a single step, so the atlas is sent only
    // when it has changed or forgetGlyphs has reset the version.
    if (std::exchange(_glyphVersion, glyphs.version()) == glyphs.version()) return;
    glTexImage2D(GL_TEXTURE_2D, 0, GL_ALPHA, glyphs.side(), glyphs.side(), 0, GL_ALPHA, GL_UNSIGNED_BYTE,
                 glyphs.coverage().data());
}

void GlTextures::freeUnused() {
    ++_frame;
    std::vector<std::map<std::filesystem::path, Entry>::iterator> unused;
    size_t unusedBytes = 0;
    for (auto entry = _textures.begin(); entry != _textures.end(); ++entry) {
        if (!entry->second.user.expired()) continue;
        unused.push_back(entry);
        unusedBytes += entry->second.texture.bytes;
    }
    // Which go first matters only beyond the budget; a broken file's entry goes whatever the budget.
    if (unusedBytes > _keptBytes)
        std::ranges::sort(unused, {}, [](const auto& entry) { return entry->second.lastDrawn; });
    // With a budget of 64 MiB and unused textures of 30, 25 and 15, oldest first, the 30 goes and
    // the remaining 40 stay. Erasing from a map leaves the other collected iterators valid.
    for (const auto& entry : unused) {
        if (unusedBytes <= _keptBytes && entry->second.texture.bytes > 0) continue;
        unusedBytes -= entry->second.texture.bytes;
        glDeleteTextures(1, &entry->second.texture.name);
        _textures.erase(entry);
    }
}

}
