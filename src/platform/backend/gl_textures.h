#pragma once

#include <GLES2/gl2.h>

#include <map>

#include "platform/backend/sdl_media.h"
#include "platform/display/draw_list.h"

namespace platform {

class GlyphAtlas;
class Resources;

/// A texture that clamps at its edges, bound to the active unit.
GLuint newTexture();
void setFilter(bool isNearest);

/// Pictures as textures, decoded when they are first drawn. Those that no display object has any more are kept, up
/// to a budget, for the scene that is left and entered again; beyond it the longest unused go.
class GlTextures {
public:
    struct Texture {
        GLuint name = 0;  ///< 0 for a broken file.
        int density = 0;
        bool isOpaque = false;
        size_t bytes = 0;
    };

    static constexpr size_t defaultKeptBytes = size_t{64} << 20;

    GlTextures();

    /// Makes textures of the list's pictures that have none yet, decoding them all at once on several threads.
    void prepare(const DrawList& list, Resources& resources);
    const Texture& bind(const ImageRef& image, double contentScale, Resources& resources);
    void bind(const GlyphAtlas& glyphs);
    /// Frees the longest unused textures until those unused fit the budget.
    void freeUnused();
    /// For when another display is drawn, whose glyph atlas counts its versions anew.
    void forgetGlyphs() { _glyphVersion = -1; }

    void setKeptBytes(size_t bytes) { _keptBytes = bytes; }
    /// Textures held, in use or kept.
    size_t count() const { return _textures.size(); }
    /// Pictures decoded so far.
    long uploads() const { return _uploads; }

private:
    struct Entry {
        std::weak_ptr<const Image> user;
        Texture texture;
        long lastDrawn = 0;
    };
    struct Decoded {
        Surface surface{nullptr, nullptr};
        bool isOpaque = false;
    };

    static Decoded decode(const std::filesystem::path& file);
    /// The entry of a picture and its texture, which has the density wanted unless it is still to be made.
    Entry& entryFor(const ImageRef& image);
    bool needsUpload(const ImageRef& image, double contentScale);
    void upload(const ImageRef& image, int density, Decoded decoded, Resources& resources);

    /// By the picture's own file, which is the same for every display that shows it.
    std::map<std::filesystem::path, Entry> _textures;
    size_t _keptBytes = defaultKeptBytes;
    long _frame = 0;
    long _uploads = 0;
    GLuint _glyphs = 0;
    int _glyphVersion = -1;
};

}
