/*
 * Plays the office from the crime scene to the second day in one set of tests, with a fixture of
 * its own. Each test starts at a checkpoint, may jump on to a close-up scene, then acts through
 * the player and reads the result from the screen or the game's state. Several restart midway to
 * check that progress is kept.
 */
#include "game/achievements/catalogue.h"
#include "game/dialog/dialog_overlay.h"
#include "game/hud.h"
#include "game/inventory/inventory.h"
#include "game/speech/speech_overlay.h"
#include "support/playing.h"
#include "walkthrough/hands.h"

namespace nightfolio::walkthrough {
namespace {

class Investigation : public Playing {
protected:
    // Starts at the checkpoint and, when a scene is named, jumps there and waits for it to settle;
    // visit("cubicles", "cubicles_keys") goes from chapter1/office/cubicles to
    // scene.game.office.cubicles_keys.
    void visit(const std::string& spot, const std::string& scene = "") {
        startAt("chapter1/office/" + spot);
        if (scene.empty()) return;
        driver->gotoScene("scene.game.office." + scene);
        player->settle();
    }
    // Waits first, so an achievement earned by the last touch has time to reach the record.
    bool hasUnlocked(const std::string& achievement) {
        player->wait(1000);
        return game().record().achievements.contains(achievementIdentifier(achievement));
    }
    void resume() {
        restart();
        player->wait(1500);
    }
};

using CrimeScene = Investigation;
using RayOffice = Investigation;

TEST_F(CrimeScene, PlaysFromTheBodyToThePolice) {
    visit("cubicles");
    playLegs(120, 120);
    game().innergame.finishLevel("office");
    game().events.trigger("innergame");
    playLegs(140, 140);
    EXPECT_TRUE(player->isIn("game.office.hallway"));
    EXPECT_TRUE(hasUnlocked("achievementCsiInvestigator"));
}

TEST_F(CrimeScene, DovsLastQuestionCannotBeAskedEarly) {
    visit("cubicles");
    player->touch({90, 200});
    player->talk();
    EXPECT_FALSE(game().events.isTriggered("cubicles.ray.dialog"));
}

TEST_F(CrimeScene, TheArrivalOfThePoliceResumesAfterARestart) {
    visit("cubicles-done");
    game().inventory.openAndPickUp("Devove.Fob");
    game().events.trigger("cubicles.ray.dialog");
    resume();
    EXPECT_TRUE(player->findPicture("ray_phone.png"));
    player->waitUntil([&] { return game().state.isSet("office.policeArrived"); }, "the call to end");
    resume();
    EXPECT_TRUE(game().speech.isOpen());
    EXPECT_TRUE(player->findPicture("zevedo_dialog.png"));
    player->watchUntilIn("game.office.hallway");
}

TEST_F(CrimeScene, ThePasswordCountsOnlyAfterTheLevelAndOnlyExactly) {
    visit("cubicles", "cubicles_computer_pwd");
    typePassword(*player, "mirax");
    EXPECT_TRUE(player->findText("invalid password"));

    game().innergame.finishLevel("office");
    typePassword(*player, "miraxwwwwq");
    EXPECT_FALSE(game().puzzles.hasFinished("cubicles.computer"));
    resume();
    EXPECT_TRUE(player->findText("MIRAXWWWW"));
    // The tenth letter, q, is not shown; nine less four leaves MIRAX, which is accepted now that
    // the level is finished.
    for (int extra = 0; extra < 4; ++extra) player->touchPicture("keys/delete.png");
    player->touchPicture("keys/enter.png");
    EXPECT_TRUE(player->findText("Are you ready?"));
}

TEST_F(CrimeScene, AKeyFitsOnlyAFreeSlotOfItsLetterAndStaysOnScreen) {
    visit("cubicles", "cubicles_keys");
    const Box screen = game().device.screen;
    const Grip grip = findLoosePiece(*player);
    const DraggablePiece& key = grip.piece;
    const Point filledSlot{screen.x + 100, 85};
    carry(*player, grip, filledSlot);
    EXPECT_TRUE(key.hasTouchListener());
    player->drag(filledSlot, {900, 900});
    // The target is off screen, so the key stops 50 short of the right and bottom edges.
    EXPECT_EQ(key.position(), Point(screen.right() - 50, screen.bottom() - 50));
}

TEST_F(RayOffice, PlaysFromThePaperClipToTheSecondDay) {
    visit("ray_office");
    bool wasHeadingShown = false;
    // The chapter heading passes by during play, so it is looked for before each move and once
    // seen stays noted.
    player->beforeEachMove = [&] { wasHeadingShown = wasHeadingShown || player->isIn("game.chapter"); };
    playLegs(145, 199);
    player->watchUntilIn("game.apartment.room");
    EXPECT_TRUE(wasHeadingShown);
}

TEST_F(RayOffice, AScrapFitsOnlyUprightAndThenStaysThroughARestart) {
    visit("ray_office-deskopen", "ray_office_letter");
    constexpr Point home{393, 300};
    const Grip grip = findLoosePiece(*player, "part_16.png");
    const DraggablePiece& scrap = grip.piece;
    const auto turnTo = [&](int angle) {
        // Whole turns count as none, so 360 matches 0, and the limit of three taps ends the loop
        // if the angle never comes.
        for (int taps = 0; taps < 3 && std::lround(scrap.rotation) % 360 != angle; ++taps) {
            player->tap(scrap.position());
            player->wait(200);
        }
    };
    carry(*player, grip, {285, 180});
    turnTo(180);
    // Dropped upside down the scrap stays loose, and turning it upright on the spot does not fix
    // it; it takes another drop.
    player->drag(scrap.position(), home);
    turnTo(0);
    EXPECT_TRUE(scrap.hasTouchListener());
    // This drop is 5 short of home, yet the scrap is found exactly at home after the restart.
    player->drag(home, home + Point{-5, 0});
    EXPECT_FALSE(scrap.hasTouchListener());

    resume();
    EXPECT_EQ(player->findPicture("part_16.png").value().center(), home);
}

TEST_F(RayOffice, TheCatalogueKeepsItsPageAndCountsTappedPages) {
    visit("ray_office", "ray_office_catalog");
    constexpr Point page{270, 230};
    EXPECT_FALSE(player->findPicture("catalog/left.png"));
    // Five pages are tapped and turned, which leaves the sixth open but untapped; that last tap
    // earns the achievement.
    for (int number = 1; number < 6; ++number) {
        player->touch(page);
        player->touchPicture("catalog/right.png");
        EXPECT_FALSE(player->findPicture("catalog/right.png"));
        player->wait(1400);
    }
    resume();
    EXPECT_TRUE(player->findText("Logical Vengeance"));
    EXPECT_FALSE(player->findPicture("catalog/right.png"));
    EXPECT_FALSE(hasUnlocked("achievementGameCritic"));
    player->tap(page);
    EXPECT_TRUE(hasUnlocked("achievementGameCritic"));

    player->tap(page);
    player->wait(1000);
    EXPECT_FALSE(game().hud.isCaptionActive()) << "the tap that dismisses a comment must not repeat it";
}

TEST_F(RayOffice, DovComesInOnlyOnce) {
    visit("ray_office-done");
    EXPECT_FALSE(game().dialog.isOpen());
    player->wait(3500);
    EXPECT_TRUE(game().dialog.isOpen());
    // The wait in resume is 1500, less than the 3500 allowed for the first entrance.
    resume();
    EXPECT_TRUE(game().dialog.isOpen());
}

}
}
