/*
 * Plays the office from the paper clip to the second day and checks Dov's entrance.
 */
#include "game/dialog/dialog_overlay.h"
#include "scene/game/office/investigation.h"

namespace nightfolio::walkthrough {
namespace {

using RayOffice = Investigation;

TEST_F(RayOffice, PlaysFromThePaperClipToTheSecondDay) {
    visit("ray_office");
    bool wasHeadingShown = false;
    // The heading is brief, so one sighting before a move is remembered.
    player->beforeEachMove = [&] { wasHeadingShown = wasHeadingShown || player->isIn("game.chapter"); };
    playLegs(145, 199);
    player->watchUntilIn("game.apartment.room");
    EXPECT_TRUE(wasHeadingShown);
}

TEST_F(RayOffice, DovComesInOnlyOnce) {
    visit("ray_office-done");
    EXPECT_FALSE(game().dialog.isOpen());
    player->wait(3500);
    EXPECT_TRUE(game().dialog.isOpen());
    // After the restart only 1500 is allowed.
    resume();
    EXPECT_TRUE(game().dialog.isOpen());
}

}
}
