/*
 * Checks that the revolving door needs unlocking first and that a player can still turn back while
 * it moves.
 */
#include "support/playing.h"

namespace nightfolio {
namespace {

using OfficeEntranceDoor = Playing;

constexpr Point revolvingDoor{250, 200};

TEST_F(OfficeEntranceDoor, TheDoorStaysLockedUntilTheGuardOpensIt) {
    startAt("chapter1/office/entrance");
    // The finger stays down through the change of scene, so a leftover press could wrongly count
    // as trying the door.
    player->down({290, 210});
    player->wait(1000);
    ASSERT_EQ(player->scene(), "game.office.entrance_door");
    player->up();
    EXPECT_FALSE(game().hud.isCaptionActive()) << "the finger that walked here also tried the door";

    EXPECT_TRUE(answers(revolvingDoor, "It's locked"));
    player->wait(2000);
    EXPECT_EQ(player->scene(), "game.office.entrance_door");
}

TEST_F(OfficeEntranceDoor, SteppingBackFromTheTurningDoorStaysOutside) {
    startAt("chapter1/office/entrance");
    game().events.trigger("office.entrance.unlocked");
    player->goTo("game.office.entrance_door");
    player->tap(revolvingDoor);
    player->wait(800);
    player->pressBack();
    // This gives an entry begun by the tap time to finish, had the back button not stopped it.
    player->wait(2000);
    EXPECT_EQ(player->scene(), "game.office.entrance");
    EXPECT_FALSE(game().state.isSceneVisited("game.office.lobby"));
}

}
}
