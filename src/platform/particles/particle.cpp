/*
 * Settles everything random about a particle once, in the constructor, and afterwards computes its
 * look from its age, so that no frame depends on the one before. `launch` fixes the start velocity
 * and the pull, `travelled` or `wandered` turns them into a distance, and `alphaAt` and `scaleAt`
 * follow the fading and the size. Times come in as milliseconds and are divided by `second` before
 * a rate is applied.
 */
#include "platform/particles/particle.h"

namespace platform {
namespace {

constexpr double second = 1000;
constexpr double fullTurn = 360;
/// The speeds at which the air stops a weight of 1 from falling, and one of -1 from rising, any faster.
constexpr double fallingSpeed = 2400;
constexpr double risingSpeed = 1200;
constexpr double bankFlatness = 0.2;
/// How fast a rotor flings a particle, in radii a second.
constexpr double flingSpeed = 3;
/// Seen from the side, its spray is this much narrower than it is long.
constexpr double flingWidth = 0.4;
/// A particle that would still show at the end of its life fades over this many last seconds.
constexpr double lastFade = 0.4;

/// Bearings run clockwise from straight up.
Point towards(double bearing, double length) {
    return Transform::rotation(bearing)(Point{0, -length});
}

// The inverse of `towards`. With y pointing down, {1, 0} gives 90 and {0, 1} gives 180.
double bearingOf(Point direction) {
    return std::atan2(direction.x, -direction.y) / radians(1);
}

double eitherWay(double amount, Random& random) {
    return random.integer(0, 1) == 0 ? amount : -amount;
}

Point birthplace(const ParticleType::Emission& emission, Random& random) {
    if (emission.shape == EmissionShape::point) return {};
    if (emission.shape == EmissionShape::line) return {random.real(-emission.radius, emission.radius), 0};
    // The root spreads births evenly over the area: a quarter of them fall within half the radius,
    // which encloses a quarter of the disc.
    const double distance = emission.radius * std::sqrt(random.real());
    const Point place = towards(random.real(0, fullTurn), distance);
    return {place.x, emission.shape == EmissionShape::bank ? place.y * bankFlatness : place.y};
}

}

// The generator is shared, so adding, dropping or moving a draw here changes every particle that
// comes after for the same seed.
Particle::Particle(const ParticleType& type, const EmitterPose& emitter, double bornAt, int serial, Random& random)
    : _type(&type), _bornAt(bornAt), _zoom(emitter.scale), _wandering(random.fork()) {
    const Point place = birthplace(type.emission, random);
    _origin = emitter.position + place * _zoom;
    // Has to precede the `+=` on `_rotation` below, because `launch` assigns it.
    launch(place, type.motion.followsEmitterRotation ? emitter.rotation : 0, serial, random);

    _image = random.integer(0, static_cast<int>(type.images.size()) - 1);
    _rotation += type.rotation.start + random.real(0, type.rotation.variation);
    _spin = eitherWay(type.rotation.change, random);
    _alpha = type.alpha.start + random.real(0, type.alpha.variation);
    _scale = type.scale.start + random.real(0, type.scale.variation);

    // Needs `_alpha`, so it comes last. With an alpha of 1 when a delay of 1000 ends and a
    // `fadeOut` of -0.5, fading takes 2000 ms, and the particle is gone after 3000 ms unless its
    // lifetime is shorter.
    const double delay = type.alpha.fadeOutDelay;
    const double fading = type.alpha.fadeOut < 0 ? second * alphaAt(delay / second) / -type.alpha.fadeOut : endless;
    _goneAt = bornAt + std::min(type.lifetime, delay + fading);
}

void Particle::launch(Point place, double turn, int serial, Random& random) {
    const auto& motion = _type->motion;
    _rotation = turn + random.real(-motion.spread, motion.spread);
    double bearing = _rotation;
    // Taking `turn` off again aims at the emitter whatever its rotation, while `_rotation` keeps
    // the turn.
    if (motion.facesEmitter) bearing += bearingOf(place * -1) - turn;
    if (motion.driftsSideways) bearing += eitherWay(fullTurn / 4, random);
    _velocity = towards(bearing, motion.speed + random.real(0, motion.variation));

    if (const auto& emission = _type->emission; emission.step != 0) {
        // With a step of 90 and a radius of 25, serial 1 is flung by {75, 0}, narrowed to {30, 0}.
        // Through `abs` no fling points upwards.
        const Point fling = towards(emission.step * serial, emission.radius * flingSpeed);
        _velocity = _velocity + Point{fling.x * flingWidth, std::abs(fling.y)};
    }
    // A final speed that is approached with age, not an acceleration.
    _pull = motion.weight < 0 ? towards(turn, -motion.weight * risingSpeed) : Point{0, motion.weight * fallingSpeed};
}

Point Particle::travelled(double seconds) const {
    const auto& motion = _type->motion;
    if (motion.wanderEvery > 0) return wandered(seconds);
    // The integral of e^(change * t). Zero is kept apart because it would divide by zero.
    const double thrown = motion.change == 0 ? seconds : std::expm1(motion.change * seconds) / motion.change;
    // For a weight of 1, the pull has moved the particle about 883 units after one second.
    return _velocity * thrown + _pull * (seconds + std::expm1(-seconds));
}

Point Particle::wandered(double seconds) const {
    const double leg = _type->motion.wanderEvery / second;
    // A copy, so that each call replays the same bearings and the path does not jump between
    // frames. With legs of 0.5 s, an age of 1.2 s adds two whole legs and 0.2 s of a third.
    Random random = _wandering;
    Point sum;
    for (int legs = 0; legs * leg < seconds; ++legs) {
        sum = sum + towards(random.real(0, fullTurn), _velocity.length() * std::min(seconds - legs * leg, leg));
    }
    return sum;
}

double Particle::alphaAt(double seconds) const {
    const auto& alpha = _type->alpha;
    const double rising = std::min(seconds, alpha.fadeOutDelay / second);
    // The limit caps the rise only; the fade then starts from the capped value.
    return std::min(_alpha + alpha.fadeIn * rising, alpha.limit) + alpha.fadeOut * (seconds - rising);
}

double Particle::scaleAt(double seconds) const {
    const auto& scale = _type->scale;
    const double grown = std::min(_scale + scale.grow * seconds, scale.limit);
    return std::max(0.0, grown + scale.shrink * std::max(0.0, seconds - scale.shrinkDelay / second));
}

ParticleLook Particle::look(double now) const {
    const ParticleType& type = *_type;
    const double seconds = (now - _bornAt) / second;
    const double scale = scaleAt(seconds) * _zoom;
    const Point hang{0, std::clamp(type.referenceY, -type.size.y / 2, type.size.y / 2) * scale};
    // With a lifetime of 2000, an age of 1.8 s gives 0.5. An endless lifetime gives 1.
    const double ending = std::min(1.0, (type.lifetime / second - seconds) / lastFade);
    return {
        .center = _origin + travelled(seconds) * _zoom + hang,
        .size = type.size * scale,
        .rotation = type.rotation.alongMotion ? bearingOf(_velocity - _pull * std::expm1(-seconds))
                                              : _rotation + _spin * seconds,
        .color = {type.color.red + type.colorChange.red * seconds, type.color.green + type.colorChange.green * seconds,
                  type.color.blue + type.colorChange.blue * seconds, alphaAt(seconds) * ending}};
}

}
