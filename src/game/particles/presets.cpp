/*
 * Describes the game's particle effects as data. Each small function builds one particle type, and
 * the table at the end combines types into named presets, adding flow numbers, zoom and softness.
 * Some types are built from others or shared by several presets, so a change to one can alter
 * effects elsewhere. Fields left out keep the defaults of ParticleType.
 */
#include "game/particles/presets.h"

#include <initializer_list>

namespace nightfolio {
namespace {

using platform::ParticleType;
using enum platform::EmissionShape;
using enum platform::BlendMode;

// Puts the particle folder before each name and keeps the order: "flame9.png" becomes
// "assets/images/game/particle/flame9.png".
std::vector<std::string> pictures(std::initializer_list<const char*> files) {
    std::vector<std::string> paths;
    for (const char* file : files) paths.push_back(std::string("assets/images/game/particle/") + file);
    return paths;
}

// Also the base of smallBloodSplat, which inherits its size, lifetime, rotation and alpha. Green
// and blue fall faster than red, so the splat turns a deeper red as it darkens.
ParticleType bigBloodSplat() {
    return {.images = pictures({"splat_blood1.png"}),
            .size = {128, 128},
            .lifetime = 8000,
            .emission = {point},
            .motion = {.weight = 0.001, .followsEmitterRotation = false},
            .rotation = {.variation = 360},
            .alpha = {.start = 1, .fadeOut = -0.2, .fadeOutDelay = 2000},
            .scale = {.start = 0.1, .grow = 10, .limit = 2.5},
            .colorChange = {-0.11, -0.27, -0.27}};
}

// Starts as a copy of the big splat and replaces what differs.
ParticleType smallBloodSplat() {
    ParticleType type = bigBloodSplat();
    type.images = pictures({"splat_blood2.png"});
    type.emission = {disc, 50};
    // Replaces the whole motion group, so the big splat's followsEmitterRotation = false is not
    // carried over and returns to its default.
    type.motion = {.speed = -300, .change = -7, .weight = 0.01, .spread = 1, .facesEmitter = true};
    type.scale = {.start = 0.1, .variation = 2, .grow = 13, .limit = 2};
    // About -0.118 and -0.275, close to the big splat's change. The decimal points matter: -30 /
    // 255 in whole numbers would be 0.
    type.colorChange = {-30.0 / 255, -70.0 / 255, -70.0 / 255};
    return type;
}

// The colour has no green or blue at all, and there is no colour change, unlike the splats that
// share its preset.
ParticleType bloodDrop() {
    return {.images = pictures({"blood_drip1.png", "blood_drip2.png", "blood_drip3.png"}),
            .size = {16, 159},
            .referenceY = 90,
            .lifetime = 6000,
            .motion = {.followsEmitterRotation = false},
            .rotation = {.start = 180},
            .alpha = {.variation = 0.15, .fadeIn = 0.5, .fadeOut = -0.5, .fadeOutDelay = 1000},
            .scale = {.start = 0.01, .variation = 0.5, .grow = 0.6, .limit = 2},
            .color = {0.78, 0, 0}};
}

// Additive blending makes arcs brighten where they overlap. The pictures run from 6 down to 0 and
// end with the unnumbered one, and that order reaches the emitter's type unchanged.
ParticleType conferenceShock() {
    return {.images = pictures({"electric_arc6.png", "electric_arc5.png", "electric_arc4.png", "electric_arc3.png",
                                "electric_arc2.png", "electric_arc1.png", "electric_arc0.png", "electric_arc.png"}),
            .size = {256, 128},
            .referenceY = 75,
            .lifetime = 4000,
            .blend = add,
            .emission = {point},
            .motion = {.spread = 45, .followsEmitterRotation = false},
            .alpha = {.start = 0.5, .variation = 0.25, .fadeIn = 4, .fadeOut = -2},
            .scale = {.start = 0.1}};
}

// Starts at a scale of 0.1 with a variation of 0.2 and is limited to 0.3, so the splats stay small
// despite the growth. It lives for 1000, the shortest lifetime here.
ParticleType conferenceWaterSplats() {
    return {.images = pictures({"water_splat1.png"}),
            .size = {64, 16},
            .lifetime = 1000,
            .emission = {line, 45},
            .alpha = {.start = 0.25, .variation = 0.25, .fadeIn = 1.5, .fadeOut = -2, .fadeOutDelay = 250},
            .scale = {.start = 0.1, .variation = 0.2, .grow = 1, .limit = 0.3}};
}

// The only type here that turns along its motion and the only one that gives its emission a step.
// Its preset adds a zoom of 1.6, so sizes here are not the final ones.
ParticleType conferenceWaterSprinkle() {
    return {.images = pictures({"water_spray.png", "water_sparkle.png"}),
            .size = {32, 32},
            .lifetime = 8000,
            .blend = screen,
            .emission = {.shape = point, .radius = 50, .step = 50},
            .motion = {.weight = 0.4},
            .rotation = {.alongMotion = true},
            .alpha = {.variation = 0.25, .fadeIn = 1.85, .fadeOut = -2, .fadeOutDelay = 250},
            .scale = {.start = 0.01, .variation = 0.15, .grow = 3}};
}

// Two presets differ only in the picture passed in: "smoke2.png" for the clouds and
// "smoke_heavy_dark.png" for the dark ones. The alpha limit of 0.06 keeps a single cloud faint, so
// the look comes from many overlapping ones.
ParticleType expoClouds(const char* file) {
    return {.images = pictures({file}),
            .size = {128, 128},
            .lifetime = 18000,
            .blend = screen,
            .emission = {line, 250},
            .motion = {.weight = -0.005},
            .rotation = {.variation = 360, .change = 10},
            .alpha = {.limit = 0.06, .fadeIn = 0.05, .fadeOut = -0.1, .fadeOutDelay = 13000},
            .scale = {.variation = 1.5}};
}

// The explosion uses this twice, with scale variations of 0.15 and 0.1. JPEG pictures carry no
// transparency, so the screen blend matters: under it, black in a picture leaves the backdrop as
// it was, where normal blending would show the picture's rectangle.
ParticleType expoExplosionFireball(double scaleVariation) {
    return {.images = pictures({"fireball3.jpg", "fireball4.jpg", "fireball5.jpg"}),
            .size = {256, 256},
            .referenceY = 0.5,
            .lifetime = 4000,
            .blend = screen,
            .emission = {line, 130},
            .motion = {.weight = 0.015},
            .rotation = {.variation = 360, .change = 15},
            .alpha = {.fadeIn = 2, .fadeOut = -0.5, .fadeOutDelay = 500},
            .scale = {.start = 0.25, .variation = scaleVariation, .grow = 0.4, .limit = 5},
            .colorChange = {0, -0.1, -0.1}};
}

// Borrows the fireball's pictures, so a change to that list changes both. Only the images are read
// from the temporary type, so the 0 passed for its scale variation has no effect. It lives five
// times as long as a fireball, 20000 against 4000, and grows far more slowly.
ParticleType expoExplosionFireTrail() {
    return {.images = expoExplosionFireball(0).images,
            .size = {256, 256},
            .lifetime = 20000,
            .blend = screen,
            .emission = {disc, 10},
            .motion = {.followsEmitterRotation = false},
            .rotation = {.variation = 360, .change = 15},
            .alpha = {.variation = 0.25, .fadeIn = 1.3, .fadeOut = -0.15, .fadeOutDelay = 1000},
            .scale = {.start = 0.2, .variation = 0.1, .grow = 0.03}};
}

// Emitted along a slightly wider line than the fireballs, 150 against 130. Blue fades fastest and
// red slowest, which shifts the sparks towards red.
ParticleType expoExplosionSparks() {
    return {.images = pictures({"sparks1.png"}),
            .size = {256, 256},
            .lifetime = 10000,
            .blend = screen,
            .emission = {line, 150},
            .motion = {.variation = 20, .change = 0.2, .weight = 0.01, .followsEmitterRotation = false},
            .rotation = {.variation = 360},
            .alpha = {.variation = 0.1, .fadeIn = 0.25, .fadeOut = -0.1, .fadeOutDelay = 3000},
            .scale = {.start = 0.15, .variation = 0.5, .grow = 0.05, .limit = 2},
            .colorChange = {-0.05, -0.1, -0.15}};
}

// Blue falls faster than green and green faster than red, so the flames redden with age. Additive
// blending makes them brightest where they overlap.
ParticleType expoFire() {
    return {.images = pictures({"flame12.png", "flame13.png", "flame14.png", "flame15.png", "flame8.png"}),
            .size = {64, 128},
            .lifetime = 4000,
            .blend = add,
            .emission = {point},
            .motion = {.speed = 100, .weight = -0.3},
            .alpha = {.fadeIn = 3.5, .fadeOut = -3, .fadeOutDelay = 500},
            .scale = {.start = 0.3, .variation = 0.2, .grow = 3},
            .colorChange = {-0.19, -0.39, -0.5}};
}

// The weight is the one thing that "expo_smoke1" at -0.1 and "expo_smoke2" at -0.05 set
// differently in the type. mentalDelusionClouds builds on this as well, so an edit here reaches
// three presets.
ParticleType expoSmoke(double weight) {
    return {.images = pictures({"smoke_heavy_dark.png"}),
            .size = {128, 128},
            .lifetime = 4000,
            .blend = screen,
            .emission = {point},
            .motion = {.speed = 25, .variation = 25, .weight = weight},
            .rotation = {.variation = 360, .change = 10},
            .alpha = {.start = 0.4, .fadeIn = 0.05, .fadeOut = -0.5, .fadeOutDelay = 2000},
            .scale = {.variation = 1.5}};
}

// The only type here that uses the bank shape and drifts sideways. Fading in at 0.035 and out at
// -0.09, it comes up more slowly than it goes. The colour leaves blue full and lowers red and
// green, for a cold tint.
ParticleType mansionMist() {
    return {.images = pictures({"smoke3.png"}),
            .size = {256, 256},
            .lifetime = 7000,
            .blend = screen,
            .emission = {bank, 290},
            .motion = {.speed = 5, .variation = 5, .driftsSideways = true},
            .rotation = {.variation = 360, .change = 10},
            .alpha = {.variation = 0.15, .fadeIn = 0.035, .fadeOut = -0.09, .fadeOutDelay = 5000},
            .scale = {.start = 0.5, .variation = 0.25, .grow = 0.25},
            .color = {0.78, 0.78, 1}};
}

// Its alpha is reused by the bubbles, so a change to the flame's fading also changes theirs. The
// preset's zoom of 0.4 applies to the flame alone, since the bubbles have presets of their own.
ParticleType mentalBurner() {
    return {.images = pictures({"flame9.png"}),
            .size = {16, 82},
            .referenceY = -64,
            .lifetime = 6000,
            .blend = add,
            .emission = {point},
            .motion = {.speed = 50},
            .alpha = {.fadeIn = 2.5, .fadeOut = -3, .fadeOutDelay = 500},
            .scale = {.start = 0.2, .variation = 0.3, .grow = 1.5},
            .colorChange = {-0.19, -0.39, -0.49}};
}

// One preset passes a radius of 6 and a lifetime of 6000, the other 15 and 3000: a narrow,
// long-lived stream and a wide, short-lived one. The scale limit of 0.1 keeps a bubble to about 13
// units of its 128.
ParticleType mentalBurnerBubbles(double radius, double lifetime) {
    return {.images = pictures({"bubble.png"}),
            .size = {128, 128},
            .referenceY = -64,
            .lifetime = lifetime,
            .blend = screen,
            .emission = {line, radius},
            .motion = {.speed = 50},
            .alpha = mentalBurner().alpha,
            .scale = {.start = 0.03, .variation = 0.01, .grow = 1.5, .limit = 0.1},
            .color = {0.82, 0.82, 1}};
}

// The lighter of the exhibition smokes, with another picture and spread along a line instead of a
// point.
ParticleType mentalDelusionClouds() {
    ParticleType type = expoSmoke(-0.1);
    type.images = pictures({"smoke.png"});
    type.blend = screen;
    type.emission = {line, 250};
    // Changes this one field and keeps the rest of the smoke's fading, so the clouds start
    // invisible and fade in, where expoSmoke starts at 0.4.
    type.alpha.start = 0;
    return type;
}

// The only type here whose motion wanders. Additive blending makes spots that cross each other
// glow brighter.
ParticleType mentalDelusionSpots() {
    return {.images = pictures({"light.png"}),
            .size = {128, 64},
            .lifetime = 4000,
            .blend = add,
            .emission = {disc, 200},
            .motion = {.speed = 150, .wanderEvery = 1000},
            .alpha = {.fadeIn = 1.5, .fadeOut = -0.75, .fadeOutDelay = 2000},
            .scale = {.variation = 1.2}};
}

// The only type here that shrinks again: it starts around 0.4, grows no further than 0.8, and has
// a shrink delay of 3000 within its lifetime of 5000. The alpha limit of 0.2 keeps it faint behind
// the menu.
ParticleType menuSmokeParticles() {
    return {
        .images = pictures({"smoke_whispery_bright.png"}),
        .size = {80, 80},
        .referenceY = 10,
        .lifetime = 5000,
        .emission = {point},
        .motion = {.speed = 25, .variation = 20, .change = -0.5, .weight = -0.02, .followsEmitterRotation = false},
        .rotation = {.variation = 360, .change = 20},
        .alpha = {.variation = 0.1, .limit = 0.2, .fadeIn = 1, .fadeOut = -0.5, .fadeOutDelay = 2000},
        .scale = {.start = 0.4, .variation = 0.75, .grow = 0.3, .limit = 0.8, .shrink = -0.01, .shrinkDelay = 3000}};
}

// Starts at an alpha of 0.75 with no fade-in and no delay set for the fade-out, while the scale
// grows from about 0.1, so a ring is strongest when small.
ParticleType menuWaves() {
    return {.images = pictures({"water_ring.png"}),
            .size = {128, 128},
            .lifetime = 4000,
            .blend = add,
            .emission = {point},
            .motion = {.followsEmitterRotation = false},
            .alpha = {.start = 0.75, .fadeOut = -0.5},
            .scale = {.start = 0.1, .variation = 0.1, .grow = 2}};
}

}

// The table is built at the first call and then kept until the program ends, so references to its
// presets stay valid. The names are what Particles looks up, and a renamed preset fails only when
// something plays it. `std::less<>` allows a lookup by string_view without making a string. A zoom
// belongs to the whole preset: the explosion's 1.35 covers all four of its flows.
const std::map<std::string, ParticlePreset, std::less<>>& particlePresets() {
    static const std::map<std::string, ParticlePreset, std::less<>> presets{
        {"blood_splats", {.flows = {{bigBloodSplat(), 1, 9999}, {smallBloodSplat(), 5, 9999}, {bloodDrop(), 5}}}},
        {"conference_hallway_shock", {.flows = {{conferenceShock(), 7}}, .zoom = 2}},
        {"conference_hallway_splat", {.flows = {{conferenceWaterSplats(), 5}}}},
        {"conference_hallway_water", {.flows = {{conferenceWaterSprinkle(), 20}}, .zoom = 1.6}},
        {"expo_clouds", {.flows = {{expoClouds("smoke2.png"), 20}}, .isSoft = true}},
        {"expo_clouds_dark", {.flows = {{expoClouds("smoke_heavy_dark.png"), 20}}, .isSoft = true}},
        {"expo_explosion",
         {.flows = {{expoExplosionFireball(0.15), 6, 7000},
                    {expoExplosionFireball(0.1), 6, 7000},
                    {expoExplosionFireTrail(), 4, 5000},
                    {expoExplosionSparks(), 3, 5000}},
          .zoom = 1.35}},
        {"expo_fire", {.flows = {{expoFire(), 5}}}},
        {"expo_smoke1", {.flows = {{expoSmoke(-0.1), 15}}, .isSoft = true}},
        {"expo_smoke2", {.flows = {{expoSmoke(-0.05), 20}}, .isSoft = true}},
        {"mansion_mist", {.flows = {{mansionMist(), 4}}, .isSoft = true}},
        {"mental_burner", {.flows = {{mentalBurner(), 5}}, .zoom = 0.4}},
        {"mental_burner_bubbles", {.flows = {{mentalBurnerBubbles(6, 6000), 3}}}},
        {"mental_burner_bubbles2", {.flows = {{mentalBurnerBubbles(15, 3000), 5}}}},
        {"mental_delusion_clouds", {.flows = {{mentalDelusionClouds(), 10}}, .isSoft = true}},
        {"mental_delusion_spots", {.flows = {{mentalDelusionSpots(), 10}}, .isSoft = true}},
        {"menu_smoke", {.flows = {{menuSmokeParticles(), 2}}, .zoom = 1.2}},
        {"menu_waves", {.flows = {{menuWaves(), 1, 5000}}}},
    };
    return presets;
}

}
