/*
 * Draws a list's batches in order, straight into the window or, for soft ones, by way of a smaller
 * buffer. Neighbouring soft batches with the same clip are gathered there and then laid over the
 * frame as one image, so that costly overlapping layers touch fewer pixels. Batches take their
 * vertices one after another from a shared array, and `first` tracks where the next one starts.
 * Both routes go through `drawBatch`, which sets blending, textures and program before it draws.
 */
#include "platform/backend/gl_renderer.h"

#include "platform/display/display.h"

namespace platform {
namespace {

using Vertex = DrawList::Vertex;

// GL reads straight from this memory when it draws, so the vertices must stay put until then.
// Colour bytes are scaled so that 255 becomes 1.
void feed(const Vertex* vertices) {
    glVertexAttribPointer(GlPrograms::positionAttribute, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &vertices->x);
    glVertexAttribPointer(GlPrograms::uvAttribute, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &vertices->u);
    glVertexAttribPointer(GlPrograms::colorAttribute, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &vertices->color);
}

/// Colours are premultiplied. Light leaves the alpha alone, so that it still adds when a soft run is laid down.
void blend(BlendMode mode) {
    glEnable(GL_BLEND);
    switch (mode) {
        case BlendMode::normal:
            return glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        case BlendMode::add:
            return glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
        case BlendMode::screen:
            // Screen is source + target * (1 - source): 0.5 over 0.5 gives 0.75.
            return glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_COLOR, GL_ZERO, GL_ONE);
        case BlendMode::multiply:
            // Where the source is fully transparent, the first term is zero and the second keeps
            // the target as it was.
            return glBlendFunc(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA);
    }
}

// GL counts rows from the bottom: in a frame 600 high, a clip from y 100 to 250 starts at row 350.
// Edges are rounded, not sizes, so that clips that share an edge leave no gap: 0.4 to 10.6 becomes
// 0 to 11. A negative size would be a GL error.
void scissor(const Box& clip, int frameHeight) {
    const auto whole = [](double value) { return static_cast<GLint>(std::lround(value)); };
    glScissor(whole(clip.x), frameHeight - whole(clip.bottom()), std::max(0, whole(clip.right()) - whole(clip.x)),
              std::max(0, whole(clip.bottom()) - whole(clip.y)));
}

void clear(float alpha) {
    // Clearing obeys the scissor, which would spare whatever lies outside the last clip.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, alpha);
    glClear(GL_COLOR_BUFFER_BIT);
}

/// Multiplying needs what is below, which the soft buffer does not have.
bool isSoft(const DrawList::Batch& batch) {
    return batch.material.isSoft && batch.material.blendMode != BlendMode::multiply;
}

// Starts from the first vertex, not from an empty box, which would pull the origin into the
// result.
Box reachOf(const Vertex* vertices, int count, double margin) {
    Box reach{vertices->x, vertices->y, 0, 0};
    for (const Vertex& vertex : std::span(vertices, count)) reach = reach.united({vertex.x, vertex.y, 0, 0});
    return reach.grown(margin);
}

}

void GlRenderer::draw(const DrawList& list, Display& display) {
    _textures.freeUnused();
    _textures.prepare(list, display.resources);
    glViewport(0, 0, list.width, list.height);
    clear(1);
    for (const GLuint attribute :
         {GlPrograms::positionAttribute, GlPrograms::uvAttribute, GlPrograms::colorAttribute}) {
        glEnableVertexAttribArray(attribute);
    }
    int first = 0;
    for (auto batch = list.batches.begin(); batch != list.batches.end();) {
        if (!isSoft(*batch)) {
            glEnable(GL_SCISSOR_TEST);
            scissor(batch->material.clip, list.height);
            drawBatch(list, *batch, first, display);
            first += batch++->vertexCount;
            continue;
        }
        // The run ends at the first batch that is not soft or has another clip, which keeps the
        // drawing order. The clip is applied once, when the run is laid down, and the margin
        // leaves room for the coarse pixels at its edges.
        const Box clip = batch->material.clip;
        const int start = first;
        beginSoftRun(list);
        for (; batch != list.batches.end() && isSoft(*batch) && batch->material.clip == clip; ++batch) {
            drawBatch(list, *batch, first, display);
            first += batch->vertexCount;
        }
        endSoftRun(list, clip.intersection(reachOf(&list.vertices[start], first - start, softReduction)));
    }
}

void GlRenderer::drawBatch(const DrawList& list, const DrawList::Batch& batch, int first, Display& display) {
    const DrawList::Material& material = batch.material;
    if (batch.vertexCount == 0) return;
    if (material.mask) {
        glActiveTexture(GL_TEXTURE0 + GlPrograms::maskUnit);
        _textures.bind(material.mask, list.contentScale, display.resources);
        // Later binds and the filter act on the active unit, so it has to be the image's again.
        glActiveTexture(GL_TEXTURE0 + GlPrograms::imageUnit);
    }
    blend(material.blendMode);
    if (material.source == DrawList::Source::glyphs) _textures.bind(display.glyphs);
    if (material.image) {
        const auto& texture = _textures.bind(material.image, list.contentScale, display.resources);
        if (texture.name == 0) return;
        setFilter(material.isNearestFiltered);
        // With an alpha of 1 everywhere, normal blending would just replace the target, so it is
        // switched off to save reading it. This has to follow `blend`, which switches it on.
        const bool coversAll = texture.isOpaque && !material.isTranslucent && !material.mask;
        if (coversAll && material.blendMode == BlendMode::normal) glDisable(GL_BLEND);
    }
    // Gets the full frame size even for the soft buffer: the smaller viewport does the shrinking.
    _programs.use(material, list.width, list.height);
    feed(&list.vertices[first]);
    glDrawArrays(GL_TRIANGLES, 0, batch.vertexCount);
}

void GlRenderer::beginSoftRun(const DrawList& list) {
    // A frame of 1920 by 1080 gets a buffer of 480 by 270, a sixteenth of the pixels. A tiny frame
    // still gets one pixel each way.
    const std::pair size{std::max(1, list.width / softReduction), std::max(1, list.height / softReduction)};
    if (_softBuffer == 0) {
        glGenFramebuffers(1, &_softBuffer);
        _softTexture = newTexture();
    }
    glBindFramebuffer(GL_FRAMEBUFFER, _softBuffer);
    // The size starts as zero by zero, so the first run allocates the texture too. Later runs do
    // so only when the frame has changed size.
    if (std::exchange(_softSize, size) != size) {
        glBindTexture(GL_TEXTURE_2D, _softTexture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size.first, size.second, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _softTexture, 0);
    }
    glViewport(0, 0, size.first, size.second);
    clear(0);
}

// Lays the buffer over the whole frame, limited to the area that the run reached. The top edge
// takes v = 1, because GL stores a rendered image from the bottom row up.
void GlRenderer::endSoftRun(const DrawList& list, const Box& area) {
    const auto width = static_cast<float>(list.width), height = static_cast<float>(list.height);
    constexpr std::array<std::uint8_t, 4> plain{255, 255, 255, 255};
    const std::array<Vertex, 4> frame{
        {{0, 0, 0, 1, plain}, {width, 0, 1, 1, plain}, {0, height, 0, 0, plain}, {width, height, 1, 0, plain}}};

    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, list.width, list.height);
    glEnable(GL_SCISSOR_TEST);
    scissor(area, list.height);
    // Light left the buffer's alpha at zero, so here it adds to the frame, while ordinary colours
    // cover it as far as their alpha goes.
    blend(BlendMode::normal);
    glBindTexture(GL_TEXTURE_2D, _softTexture);
    _programs.use({.source = DrawList::Source::image}, list.width, list.height);
    feed(frame.data());
    glDrawArrays(GL_TRIANGLE_STRIP, 0, frame.size());
}

}
