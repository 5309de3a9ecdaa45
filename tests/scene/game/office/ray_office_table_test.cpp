/*
 * Follows the locked table drawer from a wrong item to the right key and on to an opening that
 * lasts through a restart.
 */
#include "game/hud.h"
#include "game/inventory/inventory.h"
#include "scene/game/office/investigation.h"

namespace nightfolio::walkthrough {
namespace {

using RayOfficeTable = Investigation;

constexpr Point drawer{285, 249};

TEST_F(RayOfficeTable, OnlyTheSpareKeyUnlocksTheDrawerAndASecondTapOpensItForGood) {
    visit("ray_office", "ray_office_table");
    player->touch({410, 70});
    ASSERT_TRUE(game().inventory.hasItem("Office.Clip"));
    // A caption still showing could swallow the tap on the drawer.
    game().hud.hideCaption();
    EXPECT_TRUE(answers(drawer, "It's locked"));
    player->selectItem("Office.Clip");
    EXPECT_TRUE(answers(drawer, "This doesn't seem to help"));
    EXPECT_FALSE(game().events.isTriggered("office.drawer.unlocked"));

    game().inventory.openAndPickUp("Office.DeskKey");
    game().hud.hideCaption();
    player->selectItem("Office.DeskKey");
    EXPECT_TRUE(answers(drawer, "You used the key to open the drawer"));
    // The key is used up at once although the drawer still looks closed; unlocking and opening are
    // two separate taps.
    EXPECT_FALSE(game().inventory.hasItem("Office.DeskKey"));
    EXPECT_TRUE(player->findPicture("table/drawer_closed.png"));
    player->wait(2000);

    player->touch(drawer);
    EXPECT_TRUE(player->findPicture("table/drawer_open.png"));
    EXPECT_FALSE(player->findPicture("table/drawer_closed.png"));
    // The open drawer and its paper must come back from saved progress.
    resume();
    EXPECT_TRUE(player->findPicture("table/drawer_open.png"));
    EXPECT_TRUE(player->findPicture("table/torn_paper.png"));
}

}
}
