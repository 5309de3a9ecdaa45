#pragma once

#include "platform/backend/gl_programs.h"
#include "platform/backend/gl_textures.h"

namespace platform {

class Display;

/// Draws draw lists in the current GL context, which frees what is left of it.
class GlRenderer {
public:
    void draw(const DrawList& list, Display& display);
    GlTextures& textures() { return _textures; }

private:
    /// Soft batches go to a buffer this many times narrower and lower than the frame.
    static constexpr int softReduction = 4;

    void drawBatch(const DrawList& list, const DrawList::Batch& batch, int first, Display& display);
    void beginSoftRun(const DrawList& list);
    void endSoftRun(const DrawList& list, const Box& area);

    GlPrograms _programs;
    GlTextures _textures;
    GLuint _softBuffer = 0;
    GLuint _softTexture = 0;
    std::pair<int, int> _softSize;
};

}
