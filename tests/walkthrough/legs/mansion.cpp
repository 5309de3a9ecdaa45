/*
 * Plays the mansion up to the bedroom as a chain of finds, where one item opens the way to the
 * next: screwdriver, batteries, lamp, code, three chess pieces and a finger for the scanner. The
 * routes join the rooms and their close-ups, and the legs go to a scene and touch or use something
 * there. Several moves look at events or at the inventory first, so that a leg broken off halfway
 * can be played again without repeating a step that is already done.
 */
#include "game/inventory/inventory.h"
#include "walkthrough/legs.h"

namespace nightfolio::walkthrough {
namespace {

constexpr Point carpetCorner{411, 303};
constexpr Point scannerWindow{418, 168};
constexpr Point boardHole{457, 157};
constexpr Point drawerLamp{287, 192};
constexpr Point floorGrill{300, 184};

// Ties a chess piece in the briefcase to the place on the table where it is used.
struct Piece {
    const char* item;
    Point square;
};

constexpr Piece pieces[] = {
    {"Mansion.Piece1", {385, 77}},
    {"Mansion.Piece2", {360, 77}},
    {"Mansion.Piece3", {318, 231}},
};

// Tells whether an item has been used up. The name is copied into the test, which outlives the
// call.
Progress discarded(const std::string& item) {
    return [item](const Game& game) { return game.inventory.hasDiscardedItem(item); };
}

// Holds when one of two tests does. The chess leg needs it so that a player who already has the
// finger is not sent to set the pieces again.
Progress either(Progress one, Progress other) {
    return [=](const Game& game) { return one(game) || other(game); };
}

void takeScrewdriver(Player& player) {
    player.goTo("game.mansion.stairs");
    // The carpet is touched only while it lies flat; the screwdriver's picture is then there to be
    // touched.
    if (!player.game().events.isTriggered("mansion.carpet_folded")) player.touch(carpetCorner);
    player.touchPicture("stairs/screwdriver.png");
}

void takeKing(Player& player) {
    player.goTo("game.mansion.dining_grill");
    // Once the grill is unscrewed a plain touch is enough; before that the screwdriver has to be
    // used on the same spot.
    if (player.game().events.isTriggered("mansion.dining_grill")) {
        player.touch(floorGrill);
    } else {
        player.useItem("Screwdriver", floorGrill);
    }
    // The grill slides off the King before he can be picked up.
    player.wait(1800);
    player.touchPicture("grill/king_grill.png");
}

void typeCode(Player& player) {
    // Pressed before the digits, so that what an earlier try left on the display does not become
    // part of the code.
    constexpr Point clear{413, 296};
    constexpr Point start{413, 226};
    // The place in the table is the digit itself: 0 comes first and stands below the others, then
    // 1 to 9 follow in rows of three.
    constexpr Point keys[] = {{237, 307}, {165, 177}, {237, 177}, {308, 177}, {165, 222},
                              {237, 222}, {308, 222}, {165, 267}, {237, 267}, {308, 267}};
    player.goTo("game.mansion.kitchen_microwave_pad");
    player.touch(clear);
    // The code is kept as text because it begins with a 0, which a number would lose. Taking '0'
    // from a character gives the index, so '9' - '0' = 9 leads to {308, 267} and '4' to {165,
    // 222}.
    for (const char digit : std::string("09948")) player.touch(keys[digit - '0']);
    player.touch(start);
    player.watchUntilIn("game.mansion.kitchen_microwave");
}

void setPieces(Player& player) {
    player.goTo("game.mansion.stairs_table");
    for (const auto& [item, square] : pieces) {
        // A piece that is already set has left the inventory, so only the missing ones are used.
        // After a break with one piece on the table, the other two follow.
        if (!player.game().inventory.hasDiscardedItem(item)) player.useItem(item, square);
    }
}

void takeFinger(Player& player) {
    player.goTo("game.mansion.stairs_table");
    // The cover is not removed but slides to the left, so the box counts as open when the
    // picture's left edge has passed x = 0.
    const auto isOpen = [&] { return player.findPicture("table/safe_cover.png")->x < 0; };
    player.watchUntil(isOpen, "the safe box to slide open");
    player.closeBriefcase();
    player.touchPicture("table/finger.png");
}

void scanFinger(Player& player) {
    player.goTo("game.mansion.stairs_door");
    player.useItem("Finger", scannerWindow);
    // Waits for the same event that opens the route from this door to the bedroom, so the next leg
    // finds the way free.
    player.watchUntil([&] { return player.game().events.isTriggered("mansion.bedroom_door"); }, "the scanner");
}

// Two ways depend on events: the bedroom opens with the scanner's event, and the microwave's pad
// closes once the microwave is open. Going back from the open cabinet leads to the dining room and
// not to the shut cabinet.
const RegisterRoutes routes{
    {"game.mansion.front", "game.mansion.entrance", touchAt({285, 222})},
    {"game.mansion.entrance", "game.mansion.front", backButton()},
    {"game.mansion.entrance", "game.mansion.stairs", touchAt({285, 190})},
    {"game.mansion.stairs", "game.mansion.entrance", backButton()},
    {"game.mansion.stairs", "game.mansion.dining", touchAt({98, 164})},
    {"game.mansion.stairs", "game.mansion.stairs_table", touchAt({147, 247})},
    {"game.mansion.stairs", "game.mansion.stairs_door", touchAt({285, 150})},
    {"game.mansion.stairs", "game.mansion.living_room", touchAt({472, 150})},
    {"game.mansion.stairs_table", "game.mansion.stairs", backButton()},
    {"game.mansion.stairs_door", "game.mansion.stairs", backButton()},
    {"game.mansion.stairs_door", "game.mansion.bedroom", touchAt({278, 180}), triggered("mansion.bedroom_door")},
    {"game.mansion.bedroom", "game.mansion.stairs_door", backButton()},
    {"game.mansion.bedroom", "game.mansion.bedroom_ray", touchAt({330, 262})},
    {"game.mansion.bedroom", "game.mansion.bedroom_letter", touchAt({200, 297})},
    {"game.mansion.bedroom_ray", "game.mansion.bedroom", backButton()},
    {"game.mansion.bedroom_ray", "game.mansion.bedroom_ray_face", touchAt({356, 158})},
    {"game.mansion.bedroom_ray_face", "game.mansion.bedroom_ray", backButton()},
    {"game.mansion.bedroom_letter", "game.mansion.bedroom", backButton()},
    {"game.mansion.dining", "game.mansion.stairs", backButton()},
    {"game.mansion.dining", "game.mansion.kitchen", touchAt({440, 150})},
    {"game.mansion.dining", "game.mansion.dining_cabinet", touchAt({112, 194})},
    {"game.mansion.dining", "game.mansion.dining_grill", touchAt({278, 298})},
    {"game.mansion.dining_cabinet", "game.mansion.dining", backButton()},
    {"game.mansion.dining_cabinet", "game.mansion.dining_cabinet_open", touchAt({285, 205})},
    {"game.mansion.dining_cabinet_open", "game.mansion.dining", backButton()},
    {"game.mansion.dining_grill", "game.mansion.dining", backButton()},
    {"game.mansion.kitchen", "game.mansion.dining", backButton()},
    {"game.mansion.kitchen", "game.mansion.kitchen_board", touchAt({198, 108})},
    {"game.mansion.kitchen", "game.mansion.kitchen_microwave", touchAt({290, 181})},
    {"game.mansion.kitchen_board", "game.mansion.kitchen", backButton()},
    {"game.mansion.kitchen_microwave", "game.mansion.kitchen", backButton()},
    {"game.mansion.kitchen_microwave", "game.mansion.kitchen_microwave_pad", touchAt({420, 190}),
     std::not_fn(triggered("mansion.micro_open"))},
    {"game.mansion.kitchen_microwave_pad", "game.mansion.kitchen_microwave", backButton()},
};

// The Queen and the batteries wait in the living room's close-ups, whose ways in are the living room's own.
const RegisterLegs legs{
    430,
    {
        {"ride out to Dov's house", visited("game.mansion.front"),
         [](Player& player) { player.goTo("game.mansion.front"); }},
        {"fold back the hall's carpet and take the screwdriver", pickedUp("Screwdriver"), takeScrewdriver},
        {"take the White Queen from the vase", pickedUp("Mansion.Piece1"),
         [](Player& player) {
             player.goTo("game.mansion.living_room_wall");
             player.touchPicture("wall/big_white_queen.png");
         }},
        {"take the batteries from the urn", pickedUp("Mansion.Battery"),
         [](Player& player) {
             player.goTo("game.mansion.living_room_urn");
             player.touchPicture("urn/batteries.png");
         }},
        {"put the batteries in the drawer's lamp", pickedUp("Mansion.Lamp"),
         [](Player& player) {
             player.goTo("game.mansion.dining_cabinet_open");
             // The battery goes into the lamp where it lies, and the leg is done when the lamp
             // itself has been picked up.
             player.useItem("Mansion.Battery", drawerLamp);
         }},
        {"unscrew the floor grill and take the White King", pickedUp("Mansion.Piece2"), takeKing},
        {"light the kitchen's board with the lamp", discarded("Mansion.Lamp"),
         [](Player& player) {
             player.goTo("game.mansion.kitchen_board");
             // The lamp is used up here, which is why this leg is tested by the lamp being
             // discarded and not by an event.
             player.useItem("Mansion.Lamp", boardHole);
         }},
        {"open the microwave with the code on the board", triggered("mansion.micro_open"), typeCode},
        {"take the Black Knight from the microwave", pickedUp("Mansion.Piece3"),
         [](Player& player) {
             // The pad leg ends in this same scene, but after a restart the player may have to
             // walk here first.
             player.goTo("game.mansion.kitchen_microwave");
             player.touchPicture("microwave/blackhorse_microwave.png");
         }},
        {"set the three pieces on the chess table", either(triggered("mansion.chess_box_open"), pickedUp("Finger")),
         setPieces},
        {"take the finger from the box", pickedUp("Finger"), takeFinger},
        {"open the bedroom door with the finger", triggered("mansion.bedroom_door"), scanFinger},
        {"find Dov in his bedroom", triggered("mansion.bedroom_arrived"),
         [](Player& player) { player.goTo("game.mansion.bedroom"); }},
        {"read the letter by the body", visited("game.mansion.bedroom_letter"),
         [](Player& player) { player.goTo("game.mansion.bedroom_letter"); }},
        {"look Dov in the face", triggered("mansion.laptop_placed"),
         [](Player& player) { player.goTo("game.mansion.bedroom_ray_face"); }},
    }};

}
}
