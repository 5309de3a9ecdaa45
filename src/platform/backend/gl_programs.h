#pragma once

#include <GLES2/gl2.h>

#include <map>
#include <string>

#include "platform/display/draw_list.h"

namespace platform {

/// One shader for each mix of features, compiled on first use: on software GL an unused branch costs every pixel.
class GlPrograms {
public:
    enum Attribute : GLuint { positionAttribute, uvAttribute, colorAttribute };
    enum Unit : GLint { imageUnit, maskUnit };

    /// For a frame of this many pixels, whatever the size of the buffer that it goes to.
    void use(const DrawList::Material& material, int width, int height);

private:
    std::map<std::string, GLuint> _programs;
};

}
