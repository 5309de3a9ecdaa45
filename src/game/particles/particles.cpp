/*
 * Looks up a preset by name and adds an emitter for it to the display group, started or waiting.
 */
#include "game/particles/particles.h"

#include "game/particles/presets.h"
#include "platform/display/display_group.h"

namespace nightfolio {

using platform::DisplayGroup;
using platform::Point;
using platform::Ref;

Ref<ParticleEmitter> Particles::play(std::string_view preset, DisplayGroup& group, Point position) {
    auto emitter = createParticle(preset, group, position);
    emitter->start();
    return emitter;
}

Ref<ParticleEmitter> Particles::createParticle(std::string_view preset, DisplayGroup& group, Point position) {
    const auto found = particlePresets().find(preset);
    // `fail` must not return, as the next line reads the entry that was found. Every emitter gets
    // its own fork of the random source.
    if (found == particlePresets().end()) platform::fail("There is no particle preset named " + std::string(preset));
    return group.add<ParticleEmitter>(found->second, position, _random.fork());
}

}
