#include "front_end.h"
#include "game/inventory/inventory.h"

namespace nightfolio {
namespace {

using BigItem = FrontEnd;

TEST_F(BigItem, ASecondPickUpTakesThePlaceOfTheFirst) {
    driver.gotoScene("game.office.storage_box");
    for (const char* item : {"ClampPart", "Conference.WorkshopKey"}) {
        game().inventory.openAndPickUp(item);
        driver.wait(800);
    }
    EXPECT_FALSE(picture("/metal_bar_big.png"));
    EXPECT_TRUE(picture("/bluekey_big.png"));
}

}
}
