/*
 * Exercises the inventory both directly and through a simulated player who touches the bar. Direct
 * calls set up what is carried, the player selects items and closes the bar, and the texts on
 * screen confirm what the inventory reports. Selection and captions end with the bar, while the
 * history of items outlives them.
 */
#include "game/inventory/inventory.h"

#include "support/test_game.h"
#include "walkthrough/player.h"

namespace nightfolio {
namespace {

class Briefcase : public InGame {
protected:
    Inventory& inventory = game().inventory;
    walkthrough::Player player{driver};
};

TEST_F(Briefcase, EveryItemHasItsPicturesAndShowsItsFirstWords) {
    EXPECT_EQ(items::list().size(), 31U);
    for (const Item& item : items::list()) {
        inventory.openAndPickUp(item.name);
        driver.wait(300);
        // An item without a first caption shows its description instead.
        EXPECT_TRUE(isShown(item.firstCaption.empty() ? item.description : item.firstCaption)) << item.name;
        // Emptied again so that the next item starts with the bar as this one found it.
        inventory.discard(item.name);
    }
    // Checked once after the loop, as missing resources collect over all the items.
    EXPECT_EQ(driver.missing(), std::set<std::string>{});
}

TEST_F(Briefcase, TheSelectionOutlastsAPickUpAndEndsWithTheBar) {
    inventory.pickUp("Axe", true);
    player.selectItem("Axe");
    // Neither of these pick-ups may replace the selection or its caption, so "Axe" must still be
    // the text shown.
    inventory.pickUp("Hospital.Clothing");
    inventory.pickUp("Lighter");
    EXPECT_TRUE(inventory.hasSelectedItem("Axe"));
    EXPECT_TRUE(isShown("Axe"));
    EXPECT_FALSE(isShown("Drop"));

    player.closeBriefcase();
    EXPECT_FALSE(inventory.hasSelection());
    EXPECT_FALSE(inventory.isOpen());
    EXPECT_FALSE(isShown("Axe"));
}

TEST_F(Briefcase, ClosingTheBarTakesThePickUpsCaptionWithIt) {
    inventory.openAndPickUp("Office.Clip");
    driver.wait(300);
    ASSERT_TRUE(isShown("This could be useful"));
    player.closeBriefcase();
    EXPECT_FALSE(isShown("This could be useful"));
}

// The icon rises under a finger that came down on it; the lift still selects it.
TEST_F(Briefcase, AnItemTouchedWhileTheBarSlidesOpenIsSelected) {
    inventory.pickUp("Axe", true);
    inventory.open();
    // Catches the bar partway through its slide, so the icon's place is looked up now and not
    // assumed.
    driver.wait(40);
    const auto icon = player.findPicture(items::find("Axe")->imageFile);
    ASSERT_TRUE(icon);
    player.down(icon->center());
    driver.wait(120);
    player.up();
    EXPECT_TRUE(inventory.hasSelectedItem("Axe"));
    EXPECT_TRUE(isShown("Axe"));
}

TEST_F(Briefcase, HistoryIsKeptAfterADiscard) {
    // Discarding something that was not carried leaves no trace in the history.
    inventory.discard("Axe");
    EXPECT_FALSE(inventory.hasDiscardedItem("Axe"));
    inventory.pickUp("Axe");
    // Picking up the same item twice keeps a single entry.
    inventory.pickUp("Axe");
    EXPECT_EQ(inventory.getItems().size(), 1U);
    inventory.discard("Axe");
    EXPECT_TRUE(!inventory.hasItem("Axe") && inventory.hasPickedUpItem("Axe") && inventory.hasDiscardedItem("Axe"));
}

}
}
