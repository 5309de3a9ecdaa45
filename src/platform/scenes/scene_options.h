#pragma once

#include <any>

namespace platform {

enum class Effect { none, fade, coverFromBottom, pushDown, zoomFade };

struct SceneOptions {
    Effect effect = Effect::none;
    double time = 200;
    /// Any value; the target reads it with `params<T>()`.
    std::any params;
};

}
