#pragma once

#include "platform/display/display_group.h"
#include "platform/display/draw_list.h"
#include "platform/display/font_library.h"
#include "platform/display/glyph_atlas.h"
#include "platform/input/touch_input.h"

namespace platform {

/// The display tree, and what its objects share.
class Display {
public:
    Display(Resources& resources, Media& media, Clock& clock, const Box& contentArea);
    ~Display();

    /// The frame as it stands, for a window of this size.
    DrawList paint(int pixelWidth, int pixelHeight);

    Resources& resources;
    Clock& clock;
    /// The part of the canvas that this screen shows.
    const Box contentArea;
    ImageLibrary images;
    FontLibrary fonts;
    GlyphAtlas glyphs;
    /// Holds the scenes, and above them whatever is added to it.
    const Ref<DisplayGroup> stageRoot;
    TouchInput touchInput;
};

}
