/*
 * Logs the steps of scenes as the manager switches between them and compares the whole order. The
 * factory makes a Logged for whatever name is asked for, SetUp makes "a" current and clears the
 * log, and a hook can call the manager from inside a step. A scene that is switched away from is
 * kept, so a second "create" for a name means that the scene was purged or forgotten in between.
 */
#include <gtest/gtest.h>

#include "support/test_platform.h"

namespace platform {
namespace {

class Scenes : public testing::Test {
protected:
    /// Logs its steps, and fills the screen with a colour of its own that takes taps.
    class Logged final : public Scene {
    public:
        explicit Logged(Scenes& test) : _test(test) { ++test.made; }

    private:
        void run(Step step) override {
            // Indexed by the value of Step, so the order must match the enumeration.
            constexpr std::array names{"create", "will", "enter", "exit", "did", "destroy"};
            const std::string entry = name() + "." + names.at(static_cast<size_t>(step));
            // The hook runs before the entry is written, so a switch that ran at once, inside the
            // step, would show its steps ahead of it.
            if (_test.hooks.contains(entry)) _test.hooks[entry]();
            _test.log += entry + " ";
            if (step != Step::create) return;
            const auto rect =
                rootGroup().add<Rect>(Box{0, 0, 570, 360}, name() == "a" ? Color{1, 0, 0} : Color{0, 1, 0});
            // The test's onTap is looked up at the tap, so it may be replaced after the scene was
            // made.
            rect->onTap([this] { _test.onTap(name()); });
        }
        Scenes& _test;
    };

    void SetUp() override {
        scenes.setFactory([this](const std::string&) { return std::make_unique<Logged>(*this); });
        scenes.changeScene("a");
        log.clear();
    }

    nightfolio::TestPlatform run;
    SceneManager& scenes = run.platform.scenes;
    std::string log;
    int made = 0;
    std::map<std::string, Action> hooks;
    std::function<void(const std::string&)> onTap = [this](const std::string& name) { log += name + ".tap "; };
};

TEST_F(Scenes, AListenerMayChangeTheSceneAndNoStepRunsInsideAnother) {
    hooks["b.enter"] = [&] {
        scenes.changeScene("a");
        scenes.purgeOtherScenes();
    };
    onTap = [&](const std::string&) { scenes.changeScene("b"); };
    run.tap({10, 10});
    // The purge asked for in b.enter takes effect before the switch asked for ahead of it: "a" is
    // destroyed, then made again.
    EXPECT_EQ(log, "a.exit b.create b.will a.did b.enter a.destroy b.exit a.create a.will b.did a.enter ");
    EXPECT_EQ(scenes.previousSceneName(), "b");
}

TEST_F(Scenes, ASwitchToTheCurrentSceneKeepsItsTree) {
    scenes.changeScene("a", {.params = 7});
    EXPECT_EQ(log, "a.exit a.did a.will a.enter ");
    EXPECT_EQ(*scenes.currentScene()->params<int>(), 7);
}

TEST_F(Scenes, AForgottenSceneIsMadeAnewButTheCurrentOneIsKept) {
    scenes.changeScene("b");
    scenes.changeScene("a");
    scenes.forgetScene("a");
    scenes.forgetScene("b");
    log.clear();
    scenes.changeScene("b");
    EXPECT_EQ(log, "a.exit b.create b.will a.did b.enter ");
    // One "a" and two of "b"; forgetting the current "a" made no new one.
    EXPECT_EQ(made, 3);

    // A switch asked for during an effect still finds the scene that was forgotten before it.
    scenes.changeScene("a", {.effect = Effect::fade, .time = 300});
    scenes.forgetScene("b");
    scenes.changeScene("b");
    run.wait(400);
    EXPECT_EQ(scenes.currentSceneName(), "b");
    EXPECT_EQ(made, 4);
}

TEST_F(Scenes, EffectsBlockTouchesAndShowBothScenes) {
    // What the top and the bottom of the screen show a third of the way through.
    for (const auto& [effect, top, bottom] : {std::tuple{Effect::coverFromBottom, Color{1, 0, 0}, Color{0, 1, 0}},
                                              {Effect::pushDown, {0, 1, 0}, {1, 0, 0}},
                                              {Effect::fade, {0.33, 0, 0}, {0.33, 0, 0}},
                                              {Effect::zoomFade, {0.33, 0, 0}, {0.33, 0, 0}}}) {
        scenes.changeScene("a");
        scenes.changeScene("b", {effect, 600});
        log.clear();
        // A fade darkens the old scene during its first half, so 200 of 300 leaves a third of its
        // red. The tap here leaves no entry in the log, while the one after the end gives b.tap.
        run.wait(200);
        run.tap({10, 10});
        const Bitmap frame = run.capture();
        for (const auto& [y, wanted] : {std::pair{10, top}, {350, bottom}}) {
            EXPECT_NEAR(frame.at(10, y).red, wanted.red, 0.02);
            EXPECT_NEAR(frame.at(10, y).green, wanted.green, 0.02);
        }
        run.wait(400);
        run.tap({10, 10});
        EXPECT_EQ(log, "a.did b.enter b.tap ");
    }
}

TEST_F(Scenes, AnOverlayIsModalAndGoesWithASwitch) {
    scenes.showOverlay("o");
    // Moves the overlay's own rectangle away from the tap, so it is the overlay as such that keeps
    // "a" from hearing it.
    scenes.overlay()->rootGroup().x = 300;
    run.tap({10, 10});
    EXPECT_EQ(scenes.currentSceneName(), "a");
    scenes.changeScene("b");
    EXPECT_EQ(log, "o.create o.will o.enter o.exit o.did o.destroy a.exit b.create b.will a.did b.enter ");
    EXPECT_EQ(scenes.overlay(), nullptr);
}

}
}
