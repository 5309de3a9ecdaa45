/*
 * Starts scene changes through the flow and then steps the driver's time, since a change takes
 * effect during later waits, to see which scene, captions and record values each moment leaves.
 */
#include "game/flow.h"

#include "game/checkpoints/checkpoints.h"
#include "game/hud.h"
#include "support/test_game.h"

namespace nightfolio {
namespace {

using Navigation = InGame;

TEST_F(Navigation, ASecondFadeTakesThePlaceOfTheFirst) {
    game().flow.gotoScene("menu");
    driver.wait(50);
    game().flow.gotoGameScene("game.office.storage");
    // Checked after each step and not just at the end, so that a leftover switch from the first
    // fade cannot flash by unnoticed.
    for (int frame = 0; frame < 10; ++frame) {
        driver.wait(1);
        EXPECT_NE(driver.scene(), "scene.menu");
    }
    EXPECT_EQ(driver.scene(), "scene.game.office.storage");
    EXPECT_FALSE(game().flow.isFading());
    EXPECT_TRUE(game().state.isSceneVisited("game.office.storage"));
    EXPECT_FALSE(game().state.isSceneVisitedAgain("scene.game.office.storage"));
}

TEST_F(Navigation, CaptionsAreRefusedUntilTheSwitch) {
    // If the fade's dismissal runs this callback, the caption it asks for must be refused as well.
    game().hud.showCaption({.text = "old", .callback = [&] { game().hud.showCaption("from the callback"); }});
    game().flow.gotoGameScene(quietScene, Effect::fade, 1000);
    EXPECT_FALSE(game().hud.isCaptionActive());
    EXPECT_FALSE(game().hud.showCaption("late"));
    // Half of the 1000 ms fade has passed here, and captions are accepted again.
    driver.wait(500);
    EXPECT_TRUE(game().hud.showCaption("new"));
}

TEST_F(Navigation, APendingHeadingComesFirst) {
    game().flow.beginChapter(Chapter::chapter2);
    game().flow.gotoGameScene("game.office.storage", Effect::none);
    driver.wait(2000);
    EXPECT_EQ(driver.scene(), "scene.game.chapter");
    // The record keeps the scene being left while the heading is up.
    EXPECT_EQ(game().record().currentScene, quietScene);
    driver.wait(30'000);
    EXPECT_EQ(driver.scene(), "scene.game.office.storage");
    EXPECT_FALSE(game().record().showChapterHeading);
}

}
}
