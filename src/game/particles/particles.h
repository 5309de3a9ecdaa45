#pragma once

#include <string_view>

#include "platform/particles/particle_emitter.h"

namespace nightfolio {

using platform::ParticleEmitter;

/// Particle effects by preset name. They go with the scene's display tree, so there is nothing to clean up:
///
///     game.particles.play("expo_fire", *fireLayer, {505, 220});
///     game.particles.play("expo_smoke2", *fireLayer, {363, 13})->rotation = -60;
class Particles {
public:
    explicit Particles(platform::Random random) : _random(random) {}

    /// A running emitter on top of the group. Keep the handle only to move, stop or remove it.
    platform::Ref<ParticleEmitter> play(std::string_view preset, platform::DisplayGroup& group,
                                        platform::Point position);
    /// The same, waiting for its `start` or `burst`.
    platform::Ref<ParticleEmitter> createParticle(std::string_view preset, platform::DisplayGroup& group,
                                                  platform::Point position);

private:
    platform::Random _random;
};

}
