#pragma once

#include <GLES2/gl2.h>

#include <map>

#include "platform/display/image.h"

namespace platform {

class GlyphAtlas;
class Resources;

/// A texture that clamps at its edges, bound to the active unit.
GLuint newTexture();
void setFilter(bool isNearest);

/// Pictures as textures, decoded when they are first drawn and freed once no display object has them.
class GlTextures {
public:
    struct Texture {
        GLuint name = 0;  ///< 0 for a broken file.
        int density = 0;
        bool isOpaque = false;
    };

    const Texture& bind(const ImageRef& image, double contentScale, Resources& resources);
    void bind(const GlyphAtlas& glyphs);
    void freeUnused();
    /// For when another display is drawn, whose glyph atlas counts its versions anew.
    void forgetGlyphs() { _glyphVersion = -1; }
    size_t count() const { return _textures.size(); }

private:
    std::map<std::weak_ptr<const Image>, Texture, std::owner_less<>> _textures;
    GLuint _glyphs = 0;
    int _glyphVersion = -1;
};

}
