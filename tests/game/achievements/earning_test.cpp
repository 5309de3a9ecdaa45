/*
 * Plays a whole game to check that an achievement is announced, that it is still counted after a
 * restart and a new game, and that the back key closes the panel without quitting.
 */
#include <gtest/gtest.h>

#include "drive/driver.h"
#include "game/achievements/achievements.h"
#include "game/game.h"

namespace nightfolio {
namespace {

bool shows(const Driver& driver, const std::string& text) {
    return std::ranges::count(driver.texts(), text, &platform::Sighting::name) > 0;
}

TEST(EarningAchievements, OneOutlivesARestartAndANewGameAndTheBackKeyOnlyClosesThePanel) {
    Driver driver;
    driver.wait(1000);
    if (!driver.game().achievements.isSupported()) GTEST_SKIP() << "This build is for no store.";
    driver.game().achievements.unlock("achievementTheFool");
    driver.wait(500);
    EXPECT_TRUE(shows(driver, "The Fool"));

    driver.restart();
    driver.wait(1000);
    // Wipes the progress, so the count of 1 below must come from something a new game leaves
    // alone.
    driver.game().startNew();
    driver.game().achievements.show();
    EXPECT_TRUE(shows(driver, "1 of 33 earned"));
    driver.back();
    EXPECT_FALSE(shows(driver, "1 of 33 earned"));
    EXPECT_TRUE(driver.game().isActive()) << "the menu took the key too, and quit";
}

}
}
