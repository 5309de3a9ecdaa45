/*
 * Tests who and what may pass through the hallway and the rooms around it: Dov's refusals, the
 * locked doors, and the storage room with its key.
 */
#include <gmock/gmock.h>

#include "game/inventory/inventory.h"
#include "support/playing.h"

namespace nightfolio {
namespace {

using OfficeHallway = Playing;

constexpr Point storageDoor{93, 190};

TEST_F(OfficeHallway, DovLetsNobodyStray) {
    startAt("chapter1/office/lobby_elevator");
    // The first entry names std::pair, and the element type deduced from it lets the others be
    // plain braces.
    for (const auto& [scene, refusal] : {std::pair{"game.office.lobby_elevator", "concentrate in"},
                                         {"game.office.top_floor", "concentrate on"},
                                         {"game.office.hallway", "not going back"}}) {
        player->goTo(scene);
        EXPECT_TRUE(answers(player->findPicture("hud/back_icon.png")->center(), refusal)) << scene;
        EXPECT_EQ(player->scene(), scene);
    }
    EXPECT_TRUE(answers({272, 190}, "No, not there"));
}

TEST_F(OfficeHallway, AfterThePoliceOnlyDovsOfficeIsOpen) {
    startAt("chapter1/office/storage");
    player->goTo("game.office.hallway");
    EXPECT_TRUE(answers({470, 190}, "It's locked."));
    EXPECT_TRUE(answers(player->findPicture("hud/back_icon.png")->center(), "look around"));
    EXPECT_TRUE(answers(storageDoor, "easy to pick"));
    player->goTo("game.office.ray_entrance");
}

TEST_F(OfficeHallway, OnlyTheClipOpensTheStorageRoomAndTheKeyIsThereOnce) {
    startAt("chapter1/office/storage");
    game().inventory.pickUp("Devove.Fob", true);
    game().inventory.pickUp("Office.Clip", true);
    player->goTo("game.office.hallway");
    // The wrong item is tried first and must stay selected, not be used up.
    player->selectItem("Devove.Fob");
    EXPECT_TRUE(answers(storageDoor, "doesn't seem to help"));
    EXPECT_TRUE(game().inventory.hasSelectedItem("Devove.Fob"));

    playLegs(150, 150);
    // The clip is gone after use and the desk key has taken its place.
    EXPECT_THAT(game().inventory.getItems(), testing::UnorderedElementsAre("Devove.Fob", "Office.DeskKey"));

    // Without the key in the inventory, a scene that looked only there would show it again.
    game().inventory.discard("Office.DeskKey");
    restart();
    EXPECT_EQ(player->scene(), "game.office.storage_box");
    EXPECT_FALSE(player->findPicture("storage/key.png"));
}

}
}
