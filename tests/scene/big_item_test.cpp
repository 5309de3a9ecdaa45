#include "front_end.h"
#include "game/inventory/inventory.h"

namespace nightfolio {
namespace {

using BigItem = FrontEnd;

// Each picture lasts 3 s from its own pick-up; only the newest is the one that closing the bar takes away.
TEST_F(BigItem, AnEarlierPickUpFinishesItsOwnFade) {
    driver.gotoScene("game.office.storage_box");
    for (const char* item : {"ClampPart", "Conference.WorkshopKey"}) {
        game().inventory.openAndPickUp(item);
        driver.wait(800);
    }
    EXPECT_TRUE(picture("/metal_bar_big.png"));
    EXPECT_TRUE(picture("/bluekey_big.png"));

    driver.wait(1600);
    EXPECT_FALSE(picture("/metal_bar_big.png"));
    EXPECT_TRUE(picture("/bluekey_big.png"));

    game().inventory.openAndPickUp("Axe");
    driver.wait(300);
    game().inventory.close();
    driver.wait(50);
    EXPECT_FALSE(picture("/axe_big.png"));
    EXPECT_TRUE(picture("/bluekey_big.png"));
}

}
}
