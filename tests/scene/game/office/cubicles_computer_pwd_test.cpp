/*
 * Tries the password screen of the cubicle computer before and after the inner game's level is
 * finished.
 */
#include "scene/game/office/investigation.h"
#include "walkthrough/hands.h"

namespace nightfolio::walkthrough {
namespace {

using CubiclesComputer = Investigation;

TEST_F(CubiclesComputer, ThePasswordCountsOnlyAfterTheLevelAndOnlyExactly) {
    visit("cubicles", "cubicles_computer_pwd");
    typePassword(*player, "mirax");
    EXPECT_TRUE(player->findText("invalid password"));

    game().innergame.finishLevel("office");
    typePassword(*player, "miraxwwwwq");
    EXPECT_FALSE(game().puzzles.hasFinished("cubicles.computer"));
    resume();
    EXPECT_TRUE(player->findText("MIRAXWWWW"));
    // Nine letters show without the tenth, q; four deletions leave MIRAX, the word refused before
    // the level was finished.
    for (int extra = 0; extra < 4; ++extra) player->touchPicture("keys/delete.png");
    player->touchPicture("keys/enter.png");
    EXPECT_TRUE(player->findText("Are you ready?"));
}

}
}
