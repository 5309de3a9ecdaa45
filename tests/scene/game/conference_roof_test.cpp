#include "game/inventory/inventory.h"
#include "support/playing.h"

namespace nightfolio {
namespace {

using ConferenceRoof = Playing;

TEST_F(ConferenceRoof, ThePressLeadsUpToTheRoofAndTheAxeOutOfIt) {
    startAt("chapter3/conference");
    playLegs(340, 349);
    EXPECT_TRUE(game().events.isTriggered("conference.rooftop_door.unlocked"));
    EXPECT_FALSE(game().inventory.hasItem("Axe"));
}

}
}
