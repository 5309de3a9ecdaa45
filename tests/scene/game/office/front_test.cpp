/*
 * Walks from the street into the office building, once by playing and once by only waiting.
 */
#include "game/maps/maps.h"
#include "game/state/office_progress.h"
#include "support/playing.h"

namespace nightfolio {
namespace {

using OfficeFront = Playing;

TEST_F(OfficeFront, IsWalkedFromTheStreetToTheHallway) {
    startAt("chapter1/office");
    playLegs(110, 110);
    EXPECT_EQ(player->scene(), "game.office.hallway");
    EXPECT_TRUE(game().record<OfficeProgress>().isFollowingRay);
    EXPECT_FALSE(game().maps.canFastTravel());
}

TEST_F(OfficeFront, TheStreetMovesOnWithNoTouch) {
    startAt("chapter1/office");
    player->wait(5000);
    EXPECT_EQ(player->scene(), "game.office.front");
    // The street is still there after 5000 and must give way within 5000 more.
    player->waitUntil([this] { return player->isIn("game.office.entrance"); }, "the entrance", 5000);
}

}
}
