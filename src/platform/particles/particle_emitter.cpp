/*
 * Turns each flow of an effect into a stream that emits by the clock, drops dead particles and
 * draws the living ones. `advance` runs every frame and emits only between `start` and `stop`,
 * whereas `burst` emits at any time. Particles keep the pose they were born with, so drawing needs
 * nothing from the emitter's present place.
 */
#include "platform/particles/particle_emitter.h"

#include "platform/display/display.h"
#include "platform/display/painter.h"

namespace platform {

ParticleEmitter::ParticleEmitter(Display& display, const ParticleEffect& effect, Point position, Random random)
    : DisplayObject(display, {position.x, position.y, 0, 0}), _effect(effect), _random(random) {
    for (const ParticleFlow& flow : effect.flows) {
        // `images` keeps the order of the type's paths, since `Particle::image` is an index into
        // both.
        Stream& stream = _streams.emplace_back(Stream{.flow = &flow});
        for (const std::string& path : flow.type.images) stream.images.push_back(display.images.load(path));
    }
    timeline().everyFrame([this] { advance(); });
}

void ParticleEmitter::start() {
    _startedAt = display().clock.now();
    // The count sets both the next due time and the serial, so a restart begins the schedule and
    // any rotor afresh. Living particles stay.
    for (Stream& stream : _streams) stream.emitted = 0;
}

void ParticleEmitter::burst() {
    for (Stream& stream : _streams) {
        for (int serial = 0; serial < stream.flow->perSecond; ++serial) emit(stream, display().clock.now(), serial);
    }
}

void ParticleEmitter::emit(Stream& stream, double bornAt, int serial) {
    const EmitterPose pose{position(), rotation, scale * _effect.zoom};
    stream.particles.emplace_back(stream.flow->type, pose, bornAt, serial, _random);
}

void ParticleEmitter::advance() {
    const double now = display().clock.now();
    for (Stream& stream : _streams) {
        // A particle is born when it was due, not when the frame came, so that they never come in clumps.
        while (_startedAt) {
            // Computed from the count rather than summed up, so rounding does not build up. At 40
            // a second, one is due every 25 ms, and a duration of 1000 ends after 40 particles,
            // the last due at 975.
            const double due = 1000.0 * stream.emitted / stream.flow->perSecond;
            const double bornAt = *_startedAt + stream.flow->delay + due;
            if (bornAt > now || due >= stream.flow->duration) break;
            emit(stream, bornAt, stream.emitted++);
        }
        // Comes after the emission, so that a particle whose whole life fell between two frames is
        // dropped before it is drawn.
        std::erase_if(stream.particles, [now](const Particle& particle) { return particle.isGone(now); });
    }
}

std::vector<ParticleLook> ParticleEmitter::looks() const {
    std::vector<ParticleLook> looks;
    for (const Stream& stream : _streams) {
        for (const Particle& particle : stream.particles) looks.push_back(particle.look(display().clock.now()));
    }
    return looks;
}

void ParticleEmitter::paint(Painter& painter) const {
    for (const Stream& stream : _streams) {
        for (const Particle& particle : stream.particles) {
            const ImageRef& image = stream.images[particle.image()];
            if (!image) continue;
            const ParticleLook look = particle.look(display().clock.now());
            // The box is centred on the origin, so the picture turns about its own middle before
            // it is moved into place.
            painter.drawImage(image, {0, 0, image->width, image->height}, Box::around({}, look.size.x, look.size.y),
                              {.color = look.color, .blendMode = stream.flow->type.blend, .isSoft = _effect.isSoft},
                              Transform::translation(look.center) * Transform::rotation(look.rotation));
        }
    }
}

}
