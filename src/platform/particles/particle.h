#pragma once

#include "platform/particles/particle_type.h"
#include "platform/random.h"

namespace platform {

/// How an emitter stands in its group.
struct EmitterPose {
    Point position;
    double rotation = 0;
    double scale = 1;
};

/// A particle's picture at one moment, in the emitter's group.
struct ParticleLook {
    Point center;
    Point size;
    double rotation = 0;
    Color color;
};

/// Everything about a particle is settled at its birth, so its look is a function of its age and a frame that is not
/// drawn costs nothing.
class Particle {
public:
    /// `serial` counts the particles of its flow. The type must outlive the particle.
    Particle(const ParticleType& type, const EmitterPose& emitter, double bornAt, int serial, Random& random);

    /// True once its life is over or it has faded away for good.
    bool isGone(double now) const { return now >= _goneAt; }
    /// Which of its type's images it shows.
    size_t image() const { return _image; }
    ParticleLook look(double now) const;

private:
    void launch(Point place, double turn, int serial, Random& random);
    Point travelled(double seconds) const;
    Point wandered(double seconds) const;
    double alphaAt(double seconds) const;
    double scaleAt(double seconds) const;

    const ParticleType* _type;
    double _bornAt;
    double _goneAt = 0;
    double _zoom;
    Random _wandering;
    Point _origin;
    Point _velocity;
    Point _pull;
    size_t _image = 0;
    double _rotation = 0;
    double _spin = 0;
    double _alpha = 0;
    double _scale = 0;
};

}
