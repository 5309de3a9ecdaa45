/*
 * Plays the flat's puzzles with simulated taps and drags, then compares scenes, pictures,
 * inventory, puzzle state and achievement counts with what should follow. The fixture starts its
 * tests at the living room checkpoint, and its helpers turn button numbers and wheel turns into
 * canvas coordinates. A restart() in mid-test checks what the saved game brings back.
 */
#include "game/inventory/inventory.h"
#include "game/phone/phone.h"
#include "support/playing.h"

namespace nightfolio {
namespace {

class DevoveFlat : public Playing {
protected:
    void SetUp() override { startAt("chapter2/devove/living"); }

    void choose(std::initializer_list<int> buttons) {
        // Button 1 lies at x 100 and button 5 at x 400, so the order {5, 1, 4} taps x 400, 100 and
        // 325.
        for (const int button : buttons) player->tap({25.0 + 75 * button, 200});
    }
    /// Downward for a count above 0, upward for one below.
    void turnWheels(std::initializer_list<int> counts) {
        // The wheels stand at x 145, 250, 355 and 460. A count of 0 drags nothing but still moves
        // on by 105, so {0, 0, 0, 1} turns the fourth wheel alone.
        double x = 145;
        for (const int count : counts) {
            for (int turn = 0; turn < std::abs(count); ++turn) player->drag({x, 130}, {x, count > 0 ? 160.0 : 100.0});
            x += 105;
        }
    }
    void goToWheels() {
        player->goTo("game.devove.living_tv");
        // One test comes here twice, so the touch is skipped once the flag says that the set has
        // moved.
        if (!game().state.isSet("devove.tv.moved")) player->touch({285, 240});
        ASSERT_TRUE(player->isIn("game.devove.living_tv"));
        player->goTo("game.devove.living_safe");
    }
    size_t achievements() { return game().record().achievements.size(); }
};

TEST_F(DevoveFlat, PlaysFromTheRiddleToZorevsCall) {
    playLegs(220, 220);
    player->wait(2000);
    EXPECT_TRUE(player->scene().starts_with("innergame."));
    EXPECT_EQ(achievements(), 2);
    EXPECT_EQ(game().record().currentScene, "game.devove.living_table");

    ASSERT_TRUE(game().inventory.hasItem("Devove.Fob"));
    playLegs(230, 240);
    EXPECT_TRUE(game().inventory.hasItem("StudioKey"));
    EXPECT_FALSE(game().inventory.hasItem("Devove.Fob"));

    player->goTo("game.devove.living_safe_done");
    EXPECT_FALSE(player->findPicture("safe/key.png"));
    player->goTo("game.devove.living");
    EXPECT_FALSE(game().phone.hasIncomingCall());
}

TEST_F(DevoveFlat, AWrongOrderCostsTheMasterAchievementEvenAfterARestart) {
    player->goTo("game.devove.living_laptop");
    choose({1, 5, 4});
    // The right order, given straight after a wrong one, must not solve the lock.
    choose({5, 1, 4});
    player->wait(1000);
    EXPECT_FALSE(game().puzzles.hasFinished("devove.mosaic"));
    EXPECT_FALSE(player->findPicture("select_indicator.png"));

    restart();
    player->settle();
    // The repeated 5s do not spoil this order, but the earlier mistake leaves one achievement
    // where the first test counts two.
    choose({5, 5, 1, 5, 4});
    player->wait(3000);
    EXPECT_TRUE(player->scene().starts_with("innergame."));
    EXPECT_EQ(achievements(), 1);
}

TEST_F(DevoveFlat, LeavingDuringTheWinningFlashKeepsTheLockSolvedButEarnsNothing) {
    player->goTo("game.devove.living_laptop");
    choose({5, 1, 4});
    // The back button's fade outlasts the flash, so the flash ends while the scene is on its way out.
    player->wait(700);
    player->tap(player->findPicture("hud/back_icon.png")->center());
    player->wait(3000);
    EXPECT_EQ(player->scene(), "game.devove.living_table");
    EXPECT_TRUE(game().puzzles.hasFinished("devove.mosaic"));
    EXPECT_EQ(achievements(), 0);

    player->touch({224, 175});
    EXPECT_TRUE(player->scene().starts_with("innergame."));
}

TEST_F(DevoveFlat, TheCodeOpensTheSafeOnlyAfterTheLevel) {
    goToWheels();
    // These are the right turns, yet the safe stays locked until the level is finished.
    turnWheels({-1, 6, 13, 4});
    EXPECT_TRUE(isShown("Locked"));

    game().innergame.finishLevel("devove");
    goToWheels();
    turnWheels({-1, 6, 13, 3});
    // The fourth wheel is now one turn short, 3 of 4. A sideways drag across it must not supply
    // the missing turn.
    player->drag({440, 130}, {480, 130});
    EXPECT_TRUE(isShown("Locked"));
    turnWheels({0, 0, 0, 1});
    EXPECT_TRUE(isShown("Opened"));

    restart();
    player->goTo("game.devove.living_safe_done");
    EXPECT_TRUE(player->findPicture("safe/key.png"));
}

TEST_F(DevoveFlat, APaintingLeftInMidSlideIsFoundAtTheEndOfItsRail) {
    player->goTo("game.devove.living_mosaic");
    player->tap({300, 170});
    restart();
    player->settle();
    EXPECT_EQ(player->findPicture("hessel_big.png")->x, 410);
}

}
}
