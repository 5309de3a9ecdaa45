/*
 * Plays the end of the story in and around the living room: the laptop is found and beaten at a
 * board game, then come the confession, the struggle for the gun, the arrest and the credits. The
 * board is played by sight, with cells worked out from its layout and the suns found by their
 * pictures. The later legs first call backToTheRoom, which brings the player back from the inner
 * game or from a restart but leaves him alone if he is already in one of the closing scenes. From
 * the epilogue on, the scenes run by themselves and the legs mostly wait.
 */
#include "scene/game/mansion/living_room.h"
#include "walkthrough/legs.h"

namespace nightfolio::walkthrough {
namespace {

// The laptop's board, as the player sees it: three rows of six cells.
constexpr double boardLeft = 530.0 / 8 - 10;
constexpr double boardTop = 330.0 / 10 + 10;
// The left edge is 530 / 8 - 10 = 56.25, so the six cells share 530 - 112.5 - 30 = 387.5 and are
// about 64.6 wide. The 30 is kept free on the right, beside the equal margins.
constexpr double cellWidth = (530 - 2 * boardLeft - 30) / 6;
constexpr double cellHeight = (330 - 2 * boardTop) / 3;
constexpr Point resetButton{485, 64};
constexpr Point struggleButton{460, 274};
/// Each move is a row and the cell that its sun slides to.
constexpr std::pair<int, int> winningMoves[] = {{2, 3}, {1, 3}, {2, 2}, {3, 3}, {3, 4}, {1, 4}, {3, 5}, {1, 5}};

// Rows and columns count from 1, and taking off a half gives the middle of the cell. Row 2, column
// 3 lies at x = 56.25 + 2.5 * 64.58, about 217.7, and y = 43 + 1.5 * 81.33 = 165.
Point cellAt(int row, int column) {
    return {boardLeft + (column - 0.5) * cellWidth, boardTop + (row - 0.5) * cellHeight};
}

/// The column of the row's sun, read from where its picture stands.
int sunColumn(const Player& player, int row) {
    for (const platform::Sighting& picture : player.driver().pictures()) {
        if (!picture.name.ends_with("players/sun.png")) continue;
        const Point center = picture.box.center();
        // Keeps the sun whose middle lies within the row's band; for row 2 that is from about
        // 124.3 to 205.7.
        if (center.y < boardTop + (row - 1) * cellHeight || center.y > boardTop + row * cellHeight) continue;
        // Undoes cellAt: a middle at x = 217.7 is 2.5 cells from the left edge, the cast cuts that
        // to 2, and adding 1 gives column 3.
        return static_cast<int>((center.x - boardLeft) / cellWidth) + 1;
    }
    // No column is returned after this, so giveUp has to end the leg and not come back.
    player.giveUp("the sun of row " + std::to_string(row));
}

void beatTheLaptop(Player& player) {
    if (!player.isIn("game.mansion.living_room_laptop")) {
        player.goTo("game.mansion.living_room");
        player.touchPicture("living_room/laptop.png");
    }
    player.settle();
    player.wait(1500);
    // The winning moves are one fixed line of play, so they have to start from a fresh board and
    // not from one that an earlier try left half played.
    player.tap(resetButton);
    for (const auto& [row, column] : winningMoves) {
        // The table holds only where a sun goes, so where it stands is read from the screen before
        // each move.
        player.tap(cellAt(row, sunColumn(player, row)));
        player.wait(200);
        player.tap(cellAt(row, column));
        // The slide, the machine's thought and its own slide.
        player.wait(1500);
    }
}

// The touches aim at the middle of the scene's own boxes and follow them if the layout changes.
// The way in from the stairs is registered with the mansion's routes.
const RegisterRoutes routes{
    {"game.mansion.living_room", "game.mansion.stairs", backButton()},
    {"game.mansion.living_room", "game.mansion.living_room_wall", touchAt(mansion::wallBox.center())},
    {"game.mansion.living_room_wall", "game.mansion.living_room", backButton()},
    {"game.mansion.living_room", "game.mansion.living_room_urn", touchAt(mansion::urnBox.center())},
    {"game.mansion.living_room_urn", "game.mansion.living_room", backButton()},
};

const RegisterLegs findLaptop{
    460, {{"find the laptop in the living room", triggered("mansion.laptop_placed_reaction"), [](Player& player) {
               player.goTo("game.mansion.living_room");
               player.settle();
           }}}};
const RegisterLegs winLaptop{461, {{"beat the laptop at its row game", solved("mansion.laptop"), beatTheLaptop}}};

// The prefix takes in the room's close-ups and the scene of the shot. The two other scenes belong
// to the ending as well, and walking out of them would break it off.
bool isInFinale(const Player& player) {
    const std::string scene = player.scene();
    return scene.starts_with("game.mansion.living_room") || scene == "game.mansion.front_police" ||
           scene == "game.timed";
}

/// From the inner game's last screen, or wherever a restart left the player.
void backToTheRoom(Player& player) {
    // Settling comes first because the scene is read right after it. The scene is then read again
    // after the back button, so goTo is used only if that did not lead into the finale.
    player.settle();
    if (player.scene().starts_with("innergame.")) player.pressBack();
    if (!isInFinale(player)) player.goTo("game.mansion.living_room");
}

void hearVoriduOut(Player& player) {
    backToTheRoom(player);
    player.talk({"whole story", "Six people", "used me", "purpose", "story end"});
}

/// Lets the gun go once, tries again, and then presses as fast as a finger can.
void fightForTheGun(Player& player) {
    backToTheRoom(player);
    // The button's picture is the sign that the struggle is on. It is looked for twice, as the
    // first struggle is lost on purpose by pressing nothing.
    const auto isStruggling = [&] { return player.findPicture("button/button_struggle.png").has_value(); };
    player.watchUntil(isStruggling, "the struggle for the gun");
    player.watchUntil([&] { return player.isIn("game.mansion.living_room_shot"); }, "the shot");
    player.touchText("TRY AGAIN");
    player.watchUntil(isStruggling, "the struggle again");
    // Stops at the event that ends the struggle. The cap of 200 presses keeps the loop from
    // running for ever if that event does not come.
    for (int press = 0; press < 200 && !player.game().events.isTriggered("mansion.end.gun_struggle_end"); ++press) {
        player.tap(struggleButton);
    }
}

void watchTheArrest(Player& player) {
    backToTheRoom(player);
    player.watchUntil([&] { return player.isIn("game.epilogue"); }, "the epilogue");
}

// The closing text is the sign that the roll has ended; the tap comes a while after it and leads
// back to the menu.
void watchTheEnd(Player& player) {
    player.settle();
    player.watchUntil([&] { return player.findText("Thank you for playing!").has_value(); }, "the end of the roll");
    player.wait(2500);
    player.tap({285, 180});
    player.watchUntil([&] { return player.isIn("menu"); }, "the menu");
}

const RegisterLegs realise{480, {{"realise who is behind it all", triggered("mansion.end.epiphany"), backToTheRoom}}};
const RegisterLegs hearOut{482, {{"hear Voridu out", triggered("mansion.end.voridu_dialog"), hearVoriduOut}}};
const RegisterLegs fight{
    484, {{"lose the gun once, then take it", triggered("mansion.end.gun_struggle_end"), fightForTheGun}}};
const RegisterLegs arrest{486, {{"see Voridu arrested", reached(Chapter::epilogue), watchTheArrest}}};
// Nothing has to be pressed: the leg before ends in the epilogue scene, and settling lets it play.
const RegisterLegs river{
    490, {{"hear Zorev out by the river", triggered("game.epilogue"), [](Player& player) { player.settle(); }}}};
const RegisterLegs credits{495, {{"watch the credits to the end", triggered("game.credits"), watchTheEnd}}};

}
}
