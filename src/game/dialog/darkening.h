#pragma once

#include "game/types.h"

namespace nightfolio {

class Scene;

/// Dims a scene but for the objects given, and then calls back. Removing the result first undoes it, with no call.
Ref<Rect> darkenScene(Scene& scene, const std::vector<Ref<DisplayObject>>& litObjects, Action onDark);

}
