/*
 * Sets up what one display tree shares and turns the tree into a DrawList, starting the whole
 * paint over when its letters do not fit the glyph atlas.
 */
#include "platform/display/display.h"

#include "platform/display/painter.h"
#include "platform/display/screen_config.h"

namespace platform {

Display::Display(Resources& resources, Media& media, Clock& clock, const Box& contentArea)
    : resources(resources),
      clock(clock),
      contentArea(contentArea),
      images(resources, media),
      fonts(resources, media),
      stageRoot(Ref<DisplayGroup>::make(*this)),
      touchInput(*stageRoot) {}

Display::~Display() {
    // Closes the timelines and drops the listeners of objects that outside handles may keep alive,
    // while the members they refer to still exist.
    stageRoot.remove();
}

DrawList Display::paint(int pixelWidth, int pixelHeight) {
    // Enough for the smallest atlas to reach its largest side: one try as it is, one after
    // emptying it, then 1024, 2048 and 4096. The last list is returned even if it lacks letters.
    constexpr int mostAttempts = 5;
    const Transform toPixels = letterbox(contentArea, pixelWidth, pixelHeight);
    for (int attempt = 1;; ++attempt) {
        DrawList list{.width = pixelWidth, .height = pixelHeight, .contentScale = toPixels.a};
        Painter(list, glyphs, toPixels, toPixels(contentArea)).paintChild(*stageRoot);
        list.glyphVersion = glyphs.version();
        if (!glyphs.isFull() || attempt == mostAttempts) return list;
        // First drop the letters of earlier frames; if this frame's alone overflow the atlas, it has to grow.
        glyphs.makeRoom(attempt > 1);
    }
}

}
