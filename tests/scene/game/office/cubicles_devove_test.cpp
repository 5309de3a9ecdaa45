/*
 * Checks that a tap at the fob's very corner picks it up rather than leading to the keys.
 */
#include "game/inventory/inventory.h"
#include "scene/game/office/investigation.h"

namespace nightfolio::walkthrough {
namespace {

using CubiclesDevove = Investigation;

TEST_F(CubiclesDevove, TheFobIsTakenBeforeTheKeysPuzzleEvenAtItsCornerNearestTheKeys) {
    visit("cubicles", "cubicles_devove");
    ASSERT_FALSE(game().puzzles.hasFinished("cubicles.keys"));
    const Box fob = player->findPicture("cubicles/fob.png").value();
    // Two units inside the corner still fall on the fob's own picture.
    player->tap(fob.topLeft() + Point{2, 2});
    player->wait(1000);
    EXPECT_TRUE(game().inventory.hasItem("Devove.Fob"));
    EXPECT_TRUE(player->isIn("game.office.cubicles_devove"));
}

}
}
