/*
 * Tests the search of the mansion, from the front door to the laptop in its place. One test plays
 * the whole search by numbered legs and another closes it at many points. The rest take single
 * puzzles, such as the bedroom's scanner, the chess table, the microwave's keypad and the floor
 * grill, and put the items they need straight into the inventory. They check what a puzzle refuses
 * as much as what it accepts, and whether an item is used up, kept or still out of reach while
 * something moves.
 */
#include "game/inventory/inventory.h"
#include "game/maps/maps.h"
#include "game/phone/phone.h"
#include "support/playing.h"
#include "walkthrough/phone.h"

namespace nightfolio {
namespace {

constexpr Point frontDoor{285, 222};
constexpr Point scannerWindow{418, 168};
constexpr Point bedroomDoor{278, 180};
constexpr Point chessBoard{470, 170};
constexpr Point safeBox{167, 120};
constexpr Point queensSquare{385, 77};
constexpr Point kingsSquare{360, 77};
constexpr Point floorGrill{300, 184};
constexpr Point kingUnderGrill{280, 185};
constexpr Point padStart{413, 226};
constexpr Point padClear{413, 296};
// The plain mean of the three channels, which is enough to tell light letters from dark glass.
double brightness(const Color& color) {
    return (color.red + color.green + color.blue) / 3;
}

// Indexed by digit: 0 comes first and sits below the others, then 1 to 9 run in rows of three from
// the top left. So padKeys[5] is the middle key, {237, 222}.
constexpr Point padKeys[] = {{237, 307}, {165, 177}, {237, 177}, {308, 177}, {165, 222},
                             {237, 222}, {308, 222}, {165, 267}, {237, 267}, {308, 267}};

class Mansion : public Playing {
protected:
    /// The living room's close-ups, which hold these two, are not part of this place.
    void takeLivingRoomFinds() {
        for (const char* item : {"Mansion.Piece1", "Mansion.Battery"}) {
            // The check lets this run again after a restart without picking up an item that the
            // saved game already has.
            if (!game().inventory.hasPickedUpItem(item)) game().inventory.pickUp(item, true);
        }
    }
    void give(std::initializer_list<const char*> items) {
        for (const char* item : items) game().inventory.pickUp(item, true);
    }
    bool isTriggered(const std::string& event) { return game().events.isTriggered(event); }
    bool shows(std::string_view picture) const { return player->findPicture(picture).has_value(); }
    void type(const std::string& keys) {
        // Subtracting '0' turns a character into an index, so the string may hold digits only.
        for (const char key : keys) player->touch(padKeys[key - '0']);
    }
    void scan(const std::string& item) {
        item.empty() ? player->touch(scannerWindow) : player->useItem(item, scannerWindow);
    }
};

TEST_F(Mansion, TheHouseIsSearchedFromTheFrontDoorToDovsFace) {
    startAt("chapter4/mansion");
    takeLivingRoomFinds();
    playLegs(430, 459);
    EXPECT_TRUE(isTriggered("mansion.laptop_placed"));
    // Each of these is used up during the search, so it must be found among the discarded items.
    for (const char* item : {"Mansion.Piece1", "Mansion.Piece2", "Mansion.Piece3", "Finger", "Screwdriver",
                             "Mansion.Lamp", "Mansion.Battery"}) {
        EXPECT_TRUE(game().inventory.hasDiscardedItem(item)) << item;
    }

    // What was done stays done on later visits.
    player->goTo("game.mansion.stairs");
    EXPECT_TRUE(shows("stairs/folded_carpet.png"));
    EXPECT_FALSE(shows("stairs/screwdriver.png"));
    player->goTo("game.mansion.kitchen");
    EXPECT_TRUE(shows("kitchen/kitchen_uv.jpg"));
    EXPECT_TRUE(shows("kitchen/open_micro_zoomout.jpg"));
    player->goTo("game.mansion.kitchen_microwave");
    EXPECT_FALSE(shows("microwave/blackhorse_microwave.png"));
    player->goTo("game.mansion.stairs_door");
    EXPECT_TRUE(shows("door/green_light.png"));
    EXPECT_TRUE(answers(scannerWindow, "I can't believe I did that"));
    player->touch(bedroomDoor);
    // Waits for any change of scene and not for the bedroom itself, so that a second showing of
    // the arrival would be caught by the next check.
    player->watchUntil([this] { return !player->isIn("game.mansion.stairs_door"); }, "the bedroom");
    EXPECT_EQ(player->scene(), "game.mansion.bedroom") << "the arrival plays once";
}

TEST_F(Mansion, TheSearchSurvivesBeingClosedAtAnyPoint) {
    struct Closed {};
    // Closes the search at move 12, 65, 118 and so on. The loop ends once a round places the
    // laptop before its move is reached.
    for (int closedAt = 12;; closedAt += 53) {
        SCOPED_TRACE(closedAt);
        startAt("chapter4/mansion");
        takeLivingRoomFinds();
        int moves = 0;
        player->beforeEachMove = [&] {
            if (++moves == closedAt) throw Closed{};
        };
        try {
            playLegs(430, 459);
            break;
        } catch (const Closed&) {
            restart();
            takeLivingRoomFinds();
            // Plays from the first leg again, so the legs must pass over whatever the closed game
            // had already done.
            playLegs(430, 459);
        }
        EXPECT_TRUE(isTriggered("mansion.laptop_placed"));
    }
}

TEST_F(Mansion, TheResolveShowsUntilItHasClosedAndTravelStaysForbidden) {
    startAt("chapter4/mansion");
    // The long limit leaves room for the chapter's heading, which comes first.
    player->waitUntil([this] { return isShown("get even"); }, "the resolve after the chapter's heading", 15'000);
    player->touch(frontDoor);
    player->watchUntilIn("game.mansion.entrance");
    EXPECT_TRUE(isTriggered("mansion.get_even")) << "leaving closes it";
    player->goTo("game.mansion.front");
    player->wait(1000);
    EXPECT_FALSE(isShown("get even"));

    player->goTo("game.mansion.stairs");
    // Travel is refused with a remark. The remark goes away by itself, and the place stays the
    // mansion.
    walkthrough::chooseOnMap(*player, "office");
    EXPECT_TRUE(isShown("I should stay here and end this."));
    player->wait(3500);
    EXPECT_FALSE(isShown("I should stay here and end this."));
    EXPECT_TRUE(game().maps.isCurrentPlace("mansion"));
}

TEST_F(Mansion, TheScannerJudgesTheItemThatWasSelectedWhenItStarted) {
    startAt("chapter4/mansion/door");
    give({"Screwdriver"});
    // Starts the scan without an item, which has to end in a refusal.
    scan("");
    player->wait(3500);
    EXPECT_TRUE(isShown("This won't work"));

    struct Case {
        const char* item;
        const char* chosenDuringScan;
        bool isAccepted;
    };
    // The refused item goes first, because an accepted finger opens the door for good and is used
    // up. Each case selects the other item during the sweep, so a scanner that looked at the
    // selection at the end would give the opposite result in both.
    for (const auto& [item, chosenDuringScan, isAccepted] :
         {Case{"Screwdriver", "Finger", false}, Case{"Finger", "Screwdriver", true}}) {
        SCOPED_TRACE(item);
        scan(item);
        player->tap(scannerWindow);  // ignored while the bar sweeps
        // Closing the briefcase takes away the icon that the scan began with.
        player->closeBriefcase();
        if (*chosenDuringScan) player->selectItem(chosenDuringScan);
        // The sweep is still running here, which proves that the new choice was made before the
        // verdict.
        EXPECT_TRUE(shows("door/green_scan.png")) << "the choice came during the scan";
        player->waitUntil([this] { return !shows("door/green_scan.png"); }, "the scan to end", 4000);
        EXPECT_EQ(isTriggered("mansion.bedroom_door"), isAccepted);
        EXPECT_EQ(shows("door/green_light.png"), isAccepted);
        EXPECT_EQ(shows("door/red_light.png"), !isAccepted);
        player->closeBriefcase();
    }
    EXPECT_FALSE(game().inventory.hasItem("Finger"));
    EXPECT_TRUE(game().inventory.hasItem("Screwdriver"));
}

TEST_F(Mansion, LeavingTheScannerMidScanLeavesTheDoorLocked) {
    startAt("chapter4/mansion/door");
    scan("Finger");
    player->wait(1000);
    player->pressBack();
    player->goTo("game.mansion.stairs_door");
    // Waits long enough for a sweep to end, so that a scan left running in the background would
    // show itself by a light or an open door.
    player->wait(4000);
    EXPECT_FALSE(isTriggered("mansion.bedroom_door"));
    EXPECT_TRUE(game().inventory.hasItem("Finger"));
    EXPECT_FALSE(shows("door/green_light.png"));
    EXPECT_FALSE(shows("door/red_light.png"));
    EXPECT_TRUE(answers(bedroomDoor, "This door is locked"));
}

TEST_F(Mansion, TheArrivalHidesTheHudAndLeadsIntoTheBedroom) {
    startAt("chapter4/mansion/door");
    scan("Finger");
    player->watchUntil([this] { return isTriggered("mansion.bedroom_door"); }, "the scan");
    player->touch(bedroomDoor);
    player->watchUntilIn("game.mansion.bedroom_arrive2");
    // The phone's visibility stands for the whole HUD here: gone during the arrival, back in the
    // bedroom.
    EXPECT_FALSE(game().phone.isVisible());
    player->watchUntilIn("game.mansion.bedroom");
    EXPECT_TRUE(isTriggered("mansion.bedroom_arrived"));
    EXPECT_TRUE(game().phone.isVisible());
}

TEST_F(Mansion, TheChessTableCountsTheMissingPiecesAndTakesEachOnlyOnItsSquare) {
    startAt("chapter4/mansion");
    give({"Mansion.Piece1", "Mansion.Piece2"});
    player->goTo("game.mansion.stairs_table");
    // The count is of empty squares on the board and not of pieces still to be found: two are in
    // the inventory, yet three are missing.
    EXPECT_TRUE(answers(chessBoard, "There are three pieces missing."));
    EXPECT_TRUE(answers(safeBox, "Some kind of safe box"));

    // A piece on the wrong square is refused and stays in the inventory. The same square then
    // takes the other piece.
    player->useItem("Mansion.Piece2", queensSquare);
    EXPECT_TRUE(isShown("This is not the right spot for this"));
    EXPECT_TRUE(game().inventory.hasItem("Mansion.Piece2"));
    EXPECT_FALSE(shows("table/white_king_table.png"));

    player->useItem("Mansion.Piece1", queensSquare);
    EXPECT_TRUE(shows("table/white_queen_table.png"));
    player->closeBriefcase();
    EXPECT_TRUE(answers(chessBoard, "There are two pieces missing."));
    player->useItem("Mansion.Piece2", kingsSquare);
    player->closeBriefcase();
    EXPECT_TRUE(answers(chessBoard, "There is one piece missing."));
    // The third piece was never given, so two right placements must leave the box shut.
    EXPECT_FALSE(isTriggered("mansion.chess_box_open"));
}

TEST_F(Mansion, TheKeypadTakesTheCodeOnlyOnceTheLampHasShownIt) {
    startAt("chapter4/mansion/kitchen");
    player->goTo("game.mansion.kitchen_microwave_pad");
    // This is the right code, but it is refused because the lamp has not yet been used.
    type("09948");
    player->touch(padStart);
    EXPECT_TRUE(isShown("WRONG!"));

    // The first digit replaces the message, and the display holds five, so the 6 is dropped.
    type("123456");
    EXPECT_TRUE(isShown("12345"));
    EXPECT_FALSE(isShown("123456"));
    player->pressBack();
    player->goTo("game.mansion.kitchen_microwave_pad");
    EXPECT_TRUE(isShown("12345")) << "the digits are kept";
    player->touch(padStart);
    type("7");
    EXPECT_TRUE(isShown("7"));
    EXPECT_FALSE(isShown("WRONG!"));

    give({"Mansion.Lamp"});
    // Giving the lamp and discarding it at once leaves the inventory as it is after the lamp has
    // been put to use, which is what makes the code valid.
    game().inventory.discard("Mansion.Lamp");
    // Clears the 7 typed above. Left in place it would fill the first of the five digits and push
    // out the final 8.
    player->touch(padClear);
    type("09948");
    player->touch(padStart);
    player->watchUntilIn("game.mansion.kitchen_microwave");
    EXPECT_TRUE(isTriggered("mansion.micro_open"));
    EXPECT_TRUE(shows("microwave/blackhorse_microwave.png"));
}

TEST_F(Mansion, TheKeypadsAnswersStayInsideItsDisplay) {
    // One pixel a canvas unit, so that the capture is read in the keypad's own units.
    startAt(Options{.pixelWidth = 570, .pixelHeight = 360, .checkpoint = "chapter4/mansion/kitchen"});
    player->goTo("game.mansion.kitchen_microwave_pad");
    player->wait(600);
    // The capture of the keypad before the answer is the reference for the comparison below.
    const platform::Bitmap bare = driver->capture();
    player->touch(padStart);
    player->wait(600);
    ASSERT_TRUE(isShown("WRONG!"));
    const platform::Bitmap answered = driver->capture();

    // Only the display changes above the keys, and every changed pixel lies on its dark glass, not on the steel.
    int letterPixels = 0;
    std::vector<Point> outside;
    // Stops at y 150, above the top row of keys at y 177, so that changes on the keys are left
    // out.
    for (int y = 0; y < 150; ++y) {
        for (int x = 0; x < bare.width; ++x) {
            const Color before = bare.at(x, y), after = answered.at(x, y);
            // Counts only pixels that grew clearly lighter, by 0.3 or more. One that goes from 0.1
            // to 0.6 is a letter on glass; one that goes from 0.5 to 0.9 was light before and is
            // noted as outside.
            if (brightness(after) - brightness(before) < 0.3) continue;
            ++letterPixels;
            if (brightness(before) > 0.35) outside.push_back({double(x), double(y)});
        }
    }
    // Makes sure that letters were found at all, since without them the next check would pass on
    // an empty list.
    EXPECT_GT(letterPixels, 200);
    // The message is built only when the check fails, and then the list has a first element, so
    // front() is not called on an empty one.
    EXPECT_EQ(outside.size(), 0u) << "the first at " << outside.front().x << "," << outside.front().y;
}

TEST_F(Mansion, TheGrillOpensToTheScrewdriverAndHoldsTheKingUntilItHasSlidAway) {
    startAt("chapter4/mansion");
    give({"Screwdriver", "Mansion.Battery"});
    player->goTo("game.mansion.dining_grill");
    EXPECT_TRUE(answers(floorGrill, "What's down there?"));
    // The wrong item draws a remark and leaves the grill closed.
    player->useItem("Mansion.Battery", floorGrill);
    EXPECT_TRUE(isShown("I can't use this here"));

    player->useItem("Screwdriver", floorGrill);
    player->closeBriefcase();
    // The screwdriver has worked, but the grill is still sliding, so a tap on the king must take
    // nothing. After another 1.7 seconds it can be picked up.
    player->tap(kingUnderGrill);
    EXPECT_FALSE(game().inventory.hasPickedUpItem("Mansion.Piece2"));
    player->wait(1700);
    player->touchPicture("grill/king_grill.png");
    EXPECT_TRUE(game().inventory.hasItem("Mansion.Piece2"));
    EXPECT_FALSE(game().inventory.hasItem("Screwdriver"));

    player->pressBack();
    // Going back is delayed by the closing grill: after a second the scene is still the same, and
    // the dining room follows later.
    player->wait(1000);
    EXPECT_EQ(player->scene(), "game.mansion.dining_grill") << "the grill slides back first";
    player->watchUntilIn("game.mansion.dining");
}

}
}
