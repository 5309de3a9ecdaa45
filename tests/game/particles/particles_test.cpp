/*
 * Plays particle effects on simulated time and counts, locates or paints the particles alive at
 * chosen moments. Presets are checked as a whole for visible output, blending and available
 * pictures, and single ones for movement, aiming and lifetime. Random numbers start from a fixed
 * seed, so counts and positions repeat from run to run. Counts that depend on timing are still
 * allowed to be off by one.
 */
#include "game/particles/particles.h"

#include <gtest/gtest.h>

#include <map>

#include "game/particles/presets.h"
#include "support/test_platform.h"

namespace nightfolio {
namespace {

using namespace platform;

class ParticlesTest : public testing::Test, public TestPlatform {
protected:
    // The list must not be empty: dividing by zero particles would give no usable point, and the
    // comparisons would fail.
    static Point meanCenter(const std::vector<ParticleLook>& looks) {
        Point sum;
        for (const auto& look : looks) sum = sum + look.center;
        return sum * (1.0 / static_cast<double>(looks.size()));
    }

    Ref<DisplayGroup> scene = stage.add<DisplayGroup>();
    Particles particles{Random(1)};
};

TEST_F(ParticlesTest, AFlowKeepsItsDelayRateAndDuration) {
    const ParticleEffect effect{
        .flows = {{.type = {.images = particlePresets().at("menu_waves").flows[0].type.images, .lifetime = 5000},
                   .perSecond = 70,
                   .duration = 1000,
                   .delay = 500}}};
    const auto emitter = scene->add<ParticleEmitter>(effect, Point{}, Random(1));
    // The delay must count from the start and not from creation, so time passes before the emitter
    // is started.
    wait(1000);
    emitter->start();
    // Times after the start are 400, 700, 3700 and 6700 ms. At 400 the 500 ms delay still holds.
    // At 700 the flow has run 200 ms, which at 70 per second is about 14. By 1500 all 70 are out,
    // and none has reached 5000 ms at 3700. The last, born at 1500, is gone by 6500.
    for (const auto& [pause, count] : {std::pair{400, 0}, {300, 15}, {3000, 70}, {3000, 0}}) {
        wait(pause);
        EXPECT_NEAR(emitter->looks().size(), count, 1) << "at " << platform.clock.now();
    }
}

TEST_F(ParticlesTest, EveryPresetDrawsAndDiesAwayOnceStopped) {
    for (const auto& [name, preset] : particlePresets()) {
        const auto emitter = particles.play(name, *scene, {285, 200});
        wait(1500);
        const DrawList frame = platform.display.paint(570, 360);
        EXPECT_TRUE(std::ranges::any_of(frame.vertices, [](const auto& vertex) { return vertex.color[3] > 10; }))
            << name;
        emitter->stop();
        // Stopping ends new particles, while those alive finish their lives, which must fit into
        // 20 seconds for each preset.
        wait(20000);
        EXPECT_TRUE(emitter->looks().empty()) << name;
    }
    EXPECT_EQ(platform.resources.missing(), std::set<std::string>{});
}

// Both maps are compared whole, so a preset added, dropped or renamed, or flows in another order,
// fails here until this table is changed too.
TEST(ParticlePresets, EachFlowIsLaidOnWithItsOwnBlend) {
    using enum BlendMode;
    const std::map<std::string, std::vector<BlendMode>> blends{
        {"blood_splats", {normal, normal, normal}},
        {"conference_hallway_shock", {add}},
        {"conference_hallway_splat", {normal}},
        {"conference_hallway_water", {screen}},
        {"expo_clouds", {screen}},
        {"expo_clouds_dark", {screen}},
        {"expo_explosion", {screen, screen, screen, screen}},
        {"expo_fire", {add}},
        {"expo_smoke1", {screen}},
        {"expo_smoke2", {screen}},
        {"mansion_mist", {screen}},
        {"mental_burner", {add}},
        {"mental_burner_bubbles", {screen}},
        {"mental_burner_bubbles2", {screen}},
        {"mental_delusion_clouds", {screen}},
        {"mental_delusion_spots", {add}},
        {"menu_smoke", {normal}},
        {"menu_waves", {add}},
    };
    std::map<std::string, std::vector<BlendMode>> made;
    for (const auto& [name, preset] : particlePresets()) {
        for (const auto& flow : preset.flows) made[name].push_back(flow.type.blend);
    }
    EXPECT_EQ(made, blends);
}

TEST_F(ParticlesTest, AFireStillBurnsAfterTenMinutes) {
    const auto fire = particles.play("expo_fire", *scene, {});
    wait(600'000);
    EXPECT_NEAR(fire->looks().size(), 4, 1);
}

TEST_F(ParticlesTest, WaterFallsAndSmokeRisesTheWayItsEmitterIsTurned) {
    const auto water = particles.play("conference_hallway_water", *scene, {});
    const auto upright = particles.play("expo_smoke2", *scene, {});
    const auto turned = particles.play("expo_smoke2", *scene, {});
    // Turned before any time passes, so all its particles are born with this rotation. Upward
    // smoke turned by -90 degrees drifts left: x falls below -40 and y stays near 0.
    turned->rotation = -90;
    wait(3000);
    // y grows downwards, so falling water has a positive mean and rising smoke a negative one.
    EXPECT_GT(meanCenter(water->looks()).y, 40);
    EXPECT_LT(meanCenter(upright->looks()).y, -40);
    EXPECT_LT(meanCenter(turned->looks()).x, -40);
    EXPECT_NEAR(meanCenter(turned->looks()).y, 0, 1);
}

TEST_F(ParticlesTest, AimingTheNextBurstLeavesTheLastWhereItIs) {
    const auto shot = particles.createParticle("blood_splats", *scene, {100, 100});
    shot->burst();
    wait(1000);
    EXPECT_EQ(shot->looks().size(), 11);
    const DrawList before = platform.display.paint(570, 360);
    shot->moveTo({400, 200});
    shot->rotation = 120;
    shot->scale = 0.6;
    // No time has passed since the first paint, so a difference could come only from the new
    // position, rotation or scale acting on particles already out.
    EXPECT_TRUE(platform.display.paint(570, 360) == before);
    shot->burst();
    EXPECT_EQ(shot->looks().at(1).center, Point(400, 200));
}

TEST_F(ParticlesTest, OneScenesEffectsGoWithItAndTheNextScenesRunOn) {
    const auto leaving = particles.play("expo_clouds", *scene, {});
    const auto entering = particles.play("expo_clouds", *stage.add<DisplayGroup>(), {});
    wait(500);
    scene.remove();
    // The emitter is still held here after its group has gone; a burst must then be harmless and
    // create nothing.
    leaving->burst();
    wait(500);
    EXPECT_TRUE(leaving->looks().empty());
    EXPECT_NEAR(entering->looks().size(), 20, 1);
}

}
}
