#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/particles/particle_type.h"

namespace nightfolio {

using ParticlePreset = platform::ParticleEffect;

/// Every particle effect of the game, by name.
const std::map<std::string, ParticlePreset, std::less<>>& particlePresets();

}
