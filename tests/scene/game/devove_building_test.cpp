/*
 * Tests the way into the flat: the street door, the machine that prints keycards and the flat's
 * own door. Most tests jump straight to a scene through startIn() and enter(), print a card with
 * press() and printAndTake(), and read its number back from the saved state. That stored number is
 * what links the machine to the flat's door, which answers with a red or a green light.
 */
#include "game/inventory/inventory.h"
#include "support/playing.h"

namespace nightfolio {
namespace {

constexpr Point okButton{235, 245}, waitingCard{382, 200}, cardReader{372, 180}, doorPanel{285, 220};

class DevoveBuilding : public Playing {
protected:
    void startIn(const std::string& scene) {
        startAt("chapter2/devove/lobby");
        enter(scene);
    }
    void enter(const std::string& scene) {
        driver->gotoScene("game.devove." + scene);
        player->settle();
    }
    void press(int button, int times = 1) {
        while (times-- > 0) player->touch({185.0 + 50 * button, 140});
    }
    void printAndTake() {
        player->touch(okButton);
        // The card has to slide out first: a test below finds that a tap some 2.4 seconds after
        // the print takes nothing.
        player->wait(3000);
        player->touch(waitingCard);
        player->closeBriefcase();
    }
    platform::Json cardNumber() { return game().state.get("devove.card_maker.key_number"); }
    bool isPictured(std::string_view file) { return player->findPicture(file).has_value(); }
};

TEST_F(DevoveBuilding, IsPlayedFromTheMorningToTheOpenDoor) {
    startAt("chapter2");
    playLegs(200, 210);
    EXPECT_EQ(player->scene(), "game.devove.living");
}

TEST_F(DevoveBuilding, OnlyTheFobFreesTheStreetDoorAndOnlyForAMoment) {
    constexpr Point reader{428, 208}, door{270, 200};
    startIn("entrance");
    EXPECT_TRUE(answers(reader, "An electronic lock"));
    EXPECT_TRUE(answers(door, "It's locked"));

    player->useItem("Devove.Fob", reader);
    EXPECT_TRUE(isPictured("card_reader_unlocked.png"));
    player->wait(2600);
    EXPECT_TRUE(answers(door, "It's locked"));
    EXPECT_TRUE(game().inventory.hasItem("Devove.Fob"));
}

TEST_F(DevoveBuilding, TwoButtonsDragAnotherDigitAlongAndTheDigitsAreSaved) {
    startIn("lobby_card_maker");
    // The number starts at 512. Button 0 raises the first and last digits, button 1 the first and
    // middle, button 2 the last alone, and 9 wraps to 0. So three presses give 515, the touches
    // made by the two answers() checks give 616 and 726, two presses of button 0 give 928, and
    // eight of button 1 give 708.
    press(2, 3);
    EXPECT_FALSE(game().events.isTriggered("devove.maker.reaction1"));
    EXPECT_TRUE(answers({185, 140}, "Is this thing broken?"));
    EXPECT_TRUE(answers({235, 140}, "more than one digit"));
    press(0, 2);
    press(1, 8);
    restart();
    printAndTake();
    EXPECT_EQ(cardNumber(), platform::Json("708"));
}

TEST_F(DevoveBuilding, ACardKeepsTheNumberThatItWasPrintedWith) {
    startIn("lobby_card_maker");
    player->tap(okButton);
    press(2);
    player->wait(2400);
    player->tap(waitingCard);
    EXPECT_FALSE(game().inventory.hasItem("Devove.Keycard")) << "taken while it slid";

    press(2);
    printAndTake();
    EXPECT_EQ(cardNumber(), platform::Json("512")) << "a waiting card blocks the next print";
    printAndTake();
    // Of the two presses on button 2 one has counted, so this card reads 513 and not 514.
    EXPECT_EQ(cardNumber(), platform::Json("513"));
    EXPECT_EQ(std::ranges::count(game().inventory.getItems(), "Devove.Keycard"), 1);
}

TEST_F(DevoveBuilding, LeavingCancelsThePrintAndDamagedDigitsDoNoHarm) {
    startIn("lobby_card_maker");
    player->tap(okButton);
    player->pressBack();
    // The first two values are no digits, so the starting 5 and 1 take their places, while the 9
    // is kept: 519.
    game().state.set("devove.card_maker.numbers", Json::Array{-4, 1e30, 9});
    enter("lobby_card_maker");
    player->wait(3000);
    EXPECT_FALSE(isPictured("card_maker/keycard.png"));
    printAndTake();
    EXPECT_EQ(cardNumber(), platform::Json("519"));
}

TEST_F(DevoveBuilding, TheDoorJudgesTheCardTakenLast) {
    startIn("lobby_card_maker");
    printAndTake();
    enter("hallway_door");
    player->selectItem("Devove.Fob");
    EXPECT_TRUE(answers(cardReader, "Fobs won't open"));
    player->useItem("Devove.Keycard", cardReader);
    EXPECT_TRUE(isPictured("red_light.png"));
    player->wait(3500);
    EXPECT_TRUE(isShown("right room number"));
    EXPECT_TRUE(answers(doorPanel, "I will need a keycard"));

    player->closeBriefcase();
    enter("lobby_card_maker");
    // Five presses turn 512 into 017, and the five on button 1 turn that into 567, the number that
    // opens the door.
    press(0, 5);
    press(1, 5);
    printAndTake();
    enter("hallway_door");
    restart();
    player->useItem("Devove.Keycard", cardReader);
    EXPECT_TRUE(isPictured("green_light.png"));
    player->wait(2600);
    EXPECT_TRUE(answers(doorPanel, "I will need a keycard"));

    constexpr Point skull{280, 160};
    player->tap(cardReader);
    player->touch(skull);
    EXPECT_EQ(player->scene(), "game.devove.living");
}

TEST_F(DevoveBuilding, ACardKeepsItsLeadingZeroAndAnOlderSavesNumberStillOpens) {
    startIn("lobby_card_maker");
    press(0, 5);
    printAndTake();
    EXPECT_EQ(cardNumber(), platform::Json("017"));

    // The number is stored here as a JSON number, while the machine stores a string so that 017
    // keeps its zero. The door must take both.
    game().state.set("devove.card_maker.key_number", 567);
    enter("hallway_door");
    player->useItem("Devove.Keycard", cardReader);
    EXPECT_TRUE(isPictured("green_light.png"));
}

}
}
