#pragma once

#include "game/ui/effects.h"

namespace nightfolio {

class Scene;

/// Falling rain, above whatever the scene holds so far.
void addRain(Scene& scene);
/// The sound of rain, which carries on into the next scenes, and thunder, which ends with this one.
void startStorm(Scene& scene, ThunderOptions thunder = {});

}
