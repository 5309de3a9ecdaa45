#pragma once

#include <limits>
#include <string>
#include <vector>

#include "platform/display/draw_list.h"

namespace platform {

constexpr double endless = std::numeric_limits<double>::infinity();

/// Where around its emitter a particle is born.
enum class EmissionShape {
    point,
    line,  ///< Level, and reaching one radius to each side.
    disc,
    bank,  ///< A disc lying on the ground.
};

/// How one kind of particle looks and moves. Times are in milliseconds, rates of change are per second and angles are
/// in degrees. Each particle adds a random share of a `variation` to the start value beside it.
struct ParticleType {
    struct Emission {
        EmissionShape shape = EmissionShape::line;
        double radius = 25;
        /// A sprinkler's rotor, which turns this far between particles and flings each of them outwards.
        double step = 0;
    };
    struct Motion {
        double speed = 0;  ///< Upwards, unless a flag below says otherwise.
        double variation = 0;
        double change = 0;  ///< The share of its speed that a particle gains in a second; negative for a brake.
        /// Positive falls. Negative rises, on a draught that turns with the emitter.
        double weight = 0;
        double spread = 0;       ///< To either side of the direction of emission.
        double wanderEvery = 0;  ///< A wanderer takes a new direction at random this often.
        bool facesEmitter = false;
        bool driftsSideways = false;
        bool followsEmitterRotation = true;
    };
    struct Rotation {
        double start = 0;
        double variation = 0;
        double change = 0;  ///< Clockwise for half of the particles, anticlockwise for the rest.
        bool alongMotion = false;
    };
    struct Alpha {
        double start = 0;
        double variation = 0;
        double limit = 1;
        double fadeIn = 0;
        double fadeOut = 0;
        double fadeOutDelay = 0;
    };
    struct Scale {
        double start = 1;
        double variation = 0;
        double grow = 0;
        double limit = endless;
        double shrink = 0;
        double shrinkDelay = 0;
    };

    std::vector<std::string> images;  ///< Each particle shows one of them.
    Point size;
    /// Hangs the picture below the particle, or stands it above when negative, but never clear of it.
    double referenceY = 0;
    double lifetime = 0;
    BlendMode blend = BlendMode::normal;
    Emission emission{};
    Motion motion{};
    Rotation rotation{};
    Alpha alpha{};
    Scale scale{};
    Color color = white;
    Color colorChange = black;
};

/// A type as an emitter gives it off.
struct ParticleFlow {
    ParticleType type;
    double perSecond = 1;
    double duration = endless;
    double delay = 0;
};

struct ParticleEffect {
    std::vector<ParticleFlow> flows;
    /// Magnifies pictures and distances alike.
    double zoom = 1;
    /// Large, blurry particles, which look the same from a smaller buffer and cost far less.
    bool isSoft = false;
};

}
