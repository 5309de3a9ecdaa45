#include "game/inventory/inventory.h"
#include "support/playing.h"

namespace nightfolio {
class Mansion : public Playing {
protected:
    /// The living room's close-ups, which hold these two, are not part of this place.
    void startWithLivingRoomFinds(const std::string& checkpoint) {
        startAt(checkpoint);
        for (const char* item : {"Mansion.Piece1", "Mansion.Battery"}) game().inventory.pickUp(item, true);
    }
};
namespace {

TEST_F(Mansion, TheHouseIsSearchedFromTheFrontDoorToDovsFace) {
    startWithLivingRoomFinds("chapter4/mansion");
    playLegs(430, 459);
    EXPECT_TRUE(game().events.isTriggered("mansion.laptop_placed"));
    for (const char* item : {"Mansion.Piece1", "Mansion.Piece2", "Mansion.Piece3", "Finger", "Screwdriver",
                             "Mansion.Lamp", "Mansion.Battery"}) {
        EXPECT_TRUE(game().inventory.hasDiscardedItem(item)) << item;
    }
}

}
}
