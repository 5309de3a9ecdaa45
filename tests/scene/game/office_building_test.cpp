/*
 * Plays the front half of the office chapter, from the street through the entrance, lobby and
 * elevator to the hallway and storage room. Each test starts at its own checkpoint, so none
 * depends on another having run. Taps go through the player, while some tests set events or
 * inventory directly to set up a state.
 */
#include <gmock/gmock.h>

#include "game/inventory/inventory.h"
#include "game/maps/maps.h"
#include "game/state/office_progress.h"
#include "support/playing.h"

namespace nightfolio {
namespace {

using OfficeBuilding = Playing;

constexpr Point revolvingDoor{250, 200};
constexpr Point callButton{322, 210};
constexpr Point storageDoor{93, 190};

TEST_F(OfficeBuilding, IsWalkedFromTheStreetToTheHallway) {
    startAt("chapter1/office");
    playLegs(110, 110);
    EXPECT_EQ(player->scene(), "game.office.hallway");
    EXPECT_TRUE(game().record<OfficeProgress>().isFollowingRay);
    EXPECT_FALSE(game().maps.canFastTravel());
}

TEST_F(OfficeBuilding, TheStreetMovesOnWithNoTouch) {
    startAt("chapter1/office");
    // The street must outlast the first 5000 and then change within the next 5000.
    player->wait(5000);
    EXPECT_EQ(player->scene(), "game.office.front");
    player->waitUntil([this] { return player->isIn("game.office.entrance"); }, "the entrance", 5000);
}

TEST_F(OfficeBuilding, TheDoorStaysLockedUntilTheGuardOpensIt) {
    startAt("chapter1/office/entrance");
    player->down({290, 210});
    player->wait(1000);
    ASSERT_EQ(player->scene(), "game.office.entrance_door");
    // The finger that pressed in the entrance is lifted only in the door scene, where it must not
    // count as a try.
    player->up();
    EXPECT_FALSE(game().hud.isCaptionActive()) << "the finger that walked here also tried the door";

    EXPECT_TRUE(answers(revolvingDoor, "It's locked"));
    player->wait(2000);
    EXPECT_EQ(player->scene(), "game.office.entrance_door");
}

TEST_F(OfficeBuilding, SteppingBackFromTheTurningDoorStaysOutside) {
    startAt("chapter1/office/entrance");
    game().events.trigger("office.entrance.unlocked");
    player->goTo("game.office.entrance_door");
    player->tap(revolvingDoor);
    // After 800 the turn is meant to be under way; back must cancel it for good, as the unvisited
    // lobby shows.
    player->wait(800);
    player->pressBack();
    player->wait(2000);
    EXPECT_EQ(player->scene(), "game.office.entrance");
    EXPECT_FALSE(game().state.isSceneVisited("game.office.lobby"));
}

TEST_F(OfficeBuilding, TheMeetingResumesAtTheStepThatWasCutShort) {
    startAt("chapter1/office/lobby");
    const auto isShakingHands = [this] { return player->findPicture("ray_handshake.jpg").has_value(); };
    player->watchUntil(isShakingHands, "the handshake");
    restart();
    // The short limit of 1000 leaves little room for replaying what came before.
    player->waitUntil(isShakingHands, "the handshake again", 1000);

    player->watchUntil([this] { return isShown("There has been a murder"); }, "the middle of the introduction");
    restart();
    player->waitUntil([this] { return isShown("I have an emergency"); }, "its first line", 5000);
}

TEST_F(OfficeBuilding, LeavingTheElevatorForgetsTheCall) {
    startAt("chapter1/office/lobby_elevator");
    player->touch(callButton);
    ASSERT_TRUE(player->findPicture("elevator_button.png"));
    // Entering the scene anew must forget the pressed button; 5000 is left for a stale call to
    // show itself.
    driver->gotoScene("game.office.lobby_elevator");
    player->wait(5000);
    EXPECT_EQ(player->scene(), "game.office.lobby_elevator");
    EXPECT_FALSE(player->findPicture("elevator_button.png"));
    player->goTo("game.office.top_floor");
}

TEST_F(OfficeBuilding, DovLetsNobodyStray) {
    startAt("chapter1/office/lobby_elevator");
    // The scenes come in walking order, since goTo moves on from where the last refusal left the
    // player.
    for (const auto& [scene, refusal] : {std::pair{"game.office.lobby_elevator", "concentrate in"},
                                         {"game.office.top_floor", "concentrate on"},
                                         {"game.office.hallway", "not going back"}}) {
        player->goTo(scene);
        EXPECT_TRUE(answers(player->findPicture("hud/back_icon.png")->center(), refusal)) << scene;
        EXPECT_EQ(player->scene(), scene);
    }
    EXPECT_TRUE(answers({272, 190}, "No, not there"));
}

TEST_F(OfficeBuilding, AfterThePoliceOnlyDovsOfficeIsOpen) {
    startAt("chapter1/office/storage");
    player->goTo("game.office.hallway");
    EXPECT_TRUE(answers({470, 190}, "It's locked."));
    EXPECT_TRUE(answers(player->findPicture("hud/back_icon.png")->center(), "look around"));
    // The storage door hints that it can be picked, unlike the door at 470.
    EXPECT_TRUE(answers(storageDoor, "easy to pick"));
    player->goTo("game.office.ray_entrance");
}

TEST_F(OfficeBuilding, OnlyTheClipOpensTheStorageRoomAndTheKeyIsThereOnce) {
    startAt("chapter1/office/storage");
    game().inventory.pickUp("Devove.Fob", true);
    game().inventory.pickUp("Office.Clip", true);
    player->goTo("game.office.hallway");
    player->selectItem("Devove.Fob");
    EXPECT_TRUE(answers(storageDoor, "doesn't seem to help"));
    // A wrong item stays selected and is not used up.
    EXPECT_TRUE(game().inventory.hasSelectedItem("Devove.Fob"));

    playLegs(150, 150);
    // The clip is spent on the door and the key is in its place.
    EXPECT_THAT(game().inventory.getItems(), testing::UnorderedElementsAre("Devove.Fob", "Office.DeskKey"));

    // Dropping the key tells having taken it from holding it: it must stay gone even when not in
    // the inventory.
    game().inventory.discard("Office.DeskKey");
    restart();
    EXPECT_EQ(player->scene(), "game.office.storage_box");
    EXPECT_FALSE(player->findPicture("storage/key.png"));
}

}
}
