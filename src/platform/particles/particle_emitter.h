#pragma once

#include "platform/display/display_object.h"
#include "platform/particles/particle.h"

namespace platform {

/// Gives off an effect's particles and draws them, at its place in its group. Moving, turning or scaling it aims the
/// particles to come and leaves the earlier ones where they are. Removing it takes them all away.
class ParticleEmitter final : public DisplayObject {
public:
    double scale = 1;

    /// It emits nothing until it is started. The effect must outlive it.
    ParticleEmitter(Display& display, const ParticleEffect& effect, Point position, Random random);

    void start();
    /// Particles that are under way live on.
    void stop() { _startedAt.reset(); }
    /// Gives off one second's worth of particles at once.
    void burst();

    /// The living particles as they are now, in drawing order.
    std::vector<ParticleLook> looks() const;

    Transform transform() const override { return {}; }
    void paint(Painter& painter) const override;

private:
    struct Stream {
        const ParticleFlow* flow = nullptr;
        std::vector<ImageRef> images;
        std::vector<Particle> particles;
        int emitted = 0;
    };

    void onRemoved() override { _streams.clear(); }
    void advance();
    void emit(Stream& stream, double bornAt, int serial);

    const ParticleEffect& _effect;
    Random _random;
    std::vector<Stream> _streams;
    std::optional<double> _startedAt;
};

}
