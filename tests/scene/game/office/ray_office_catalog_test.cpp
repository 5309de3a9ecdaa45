/*
 * Pages through the game catalogue to test its memory, its comments and the way its pages slide.
 */
#include "game/hud.h"
#include "scene/game/office/game_catalog.h"
#include "scene/game/office/investigation.h"

namespace nightfolio::walkthrough {
namespace {

using RayOfficeCatalog = Investigation;

constexpr Point page{270, 230};

TEST_F(RayOfficeCatalog, KeepsItsPageAndCountsTappedPages) {
    visit("ray_office", "ray_office_catalog");
    EXPECT_FALSE(player->findPicture("catalog/left.png"));
    // Pages one to five are tapped and left behind, so the sixth is open but still uncounted when
    // the game restarts.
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

TEST_F(RayOfficeCatalog, EachPageGivesItsOwnCommentAndTheCancelledOneItsTeam) {
    visit("ray_office", "ray_office_catalog");
    for (int number = 1; number <= 3; ++number) {
        // The array counts from zero, so page 1 takes entry 0 and the cancelled game on page 4
        // takes entry 3.
        EXPECT_TRUE(answers(page, gameCatalog[number - 1].comment)) << "page " << number;
        player->tap(page);
        player->touchPicture("catalog/right.png");
        player->wait(1400);
    }
    EXPECT_TRUE(answers(page, gameCatalog[3].comment));
    EXPECT_FALSE(isShown("Stephen D. Devove"));
    // Dismissing the comment is what brings up the team.
    player->tap(page);
    player->wait(500);
    EXPECT_TRUE(isShown("Stephen D. Devove"));
    EXPECT_TRUE(isShown("somebody left it running beside his body"));
    EXPECT_TRUE(game().events.isTriggered("ray_office.seeGameCredits"));
}

TEST_F(RayOfficeCatalog, TheNextPageStaysHiddenWhileTheOldOneSlidesOffAWideScreen) {
    // The visit helper takes no screen size, so the start and the jump are spelled out here for a
    // screen over twice as wide as high.
    startAt(Options{.pixelWidth = 1386, .pixelHeight = 640, .checkpoint = "chapter1/office/ray_office"});
    driver->gotoScene("scene.game.office.ray_office_catalog");
    player->settle();
    player->touchPicture("catalog/right.png");
    player->wait(300);
    const auto pages = std::ranges::count_if(
        driver->pictures(), [](const platform::Sighting& seen) { return seen.name.ends_with("catalog/folder.png"); });
    // At 300 into the slide only the old page may be drawn; the new one is due by 1300.
    EXPECT_EQ(pages, 1);
    EXPECT_FALSE(player->findPicture("catalog/file2.png"));
    player->wait(1000);
    EXPECT_TRUE(player->findPicture("catalog/file2.png"));
}

}
}
