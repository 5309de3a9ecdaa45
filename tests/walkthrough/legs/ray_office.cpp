/*
 * Plays the scenes around the desk and the shelf of ray_office, in two visits. The first takes the
 * paper clip that opens the storage room; the second brings back the key found there. From then on
 * the steps build on one another: the key unlocks the drawer, a touch opens it, and the open
 * drawer is the condition on the route to the torn letter. The letter is pieced together by
 * reading each scrap's place from the number in its file name.
 */
#include "walkthrough/hands.h"
#include "walkthrough/legs.h"

namespace nightfolio::walkthrough {
namespace {

// The scene names below are built from this one, and the routes and legs use them all. Objects in
// one file are initialized from top to bottom, so these have to stay above their users.
const std::string office = "game.office.ray_office";
const std::string desk = office + "_table";
const std::string letter = office + "_letter";
const std::string shelf = office + "_shelf";
const std::string catalog = office + "_catalog";
constexpr Point drawer{285, 245};

// The letter shows one of two pictures, so the second is tried first and the plain one is the
// fallback.
void openLetter(Player& player) {
    player.touchPicture(player.findPicture("torn_paper2.png") ? "torn_paper2.png" : "torn_paper.png");
}

// Puts one loose scrap in its cell of a grid of four columns and four rows. The scraps are
// numbered from 1, row by row: a path ending in "_7.png" gives index 6, so column 2 and row 1,
// which is the point (321, 139).
void placeScrap(Player& player) {
    constexpr std::array columns{186, 249, 321, 393};
    constexpr std::array rows{70, 139, 219, 300};
    constexpr double turningTime = 200;
    player.wait(turningTime);
    const Grip first = findLoosePiece(player);
    const std::string path = first.piece.path();
    const int index = std::stoi(path.substr(path.rfind('_') + 1)) - 1;
    // Turned in the open, where its middle is clear of the buttons.
    constexpr Point clearing{285, 180};
    carry(player, first, clearing + Point{3, 3});
    // Rounding comes before the remainder, so 359.9 becomes 360 and counts as upright. Three taps
    // are the limit, and the pause after a tap lets the turn finish before the rotation is read
    // again.
    for (int taps = 0; taps < 3 && std::lround(first.piece.rotation) % 360 != 0; ++taps) {
        player.tap(first.piece.position());
        player.wait(turningTime);
    }
    player.drag(first.piece.position(), {columns[index % 4], rows[index / 4]});
}

// Turns at most three pages and stops as soon as the text is in view. The left arrow is awaited
// after a turn, so that the next search does not run before it is there.
void findCredits(Player& player) {
    player.goTo(catalog);
    for (int turns = 0; turns < 3 && !player.findText("The Source and the Darkness"); ++turns) {
        player.touchPicture("catalog/right.png");
        player.waitUntil([&] { return player.findPicture("catalog/left.png").has_value(); }, "the page to turn");
    }
    player.touch({270, 230});
}

const RegisterRoutes routes{
    {office, "game.office.ray_entrance", backButton()},
    {office, desk, touchAt({200, 210})},
    {desk, office, backButton()},
    {desk, letter, openLetter, flagged("ray_office.drawer_open")},
    {letter, desk, backButton()},
    {office, shelf, touchAt({390, 100})},
    {shelf, office, backButton()},
    {shelf, catalog, touchAt({340, 100})},
    {catalog, shelf, backButton()},
};

const RegisterLegs waiting{145,
                           {
                               {"take the paper clip", pickedUp("Office.Clip"),
                                [](Player& player) {
                                    player.goTo(desk);
                                    player.touchPicture("table/clip.png");
                                }},
                           }};

const RegisterLegs snooping{160,
                            {
                                {"unlock the drawer", triggered("office.drawer.unlocked"),
                                 [](Player& player) {
                                     player.goTo(desk);
                                     player.useItem("Office.DeskKey", drawer);
                                 }},
                                {"open the drawer", flagged("ray_office.drawer_open"),
                                 [](Player& player) {
                                     player.goTo(desk);
                                     player.touch(drawer);
                                 }},
                                {"piece the letter together", solved("ray_office.letter"),
                                 [](Player& player) {
                                     player.goTo(letter);
                                     // Sixteen is one try for each cell of the grid. Asking before
                                     // each scrap ends the work early when some were already in
                                     // place.
                                     for (int scrap = 0; scrap < 16 && !solved("ray_office.letter")(player.game());
                                          ++scrap)
                                         placeScrap(player);
                                 }},
                                {"find the cancelled game's team", triggered("ray_office.seeGameCredits"), findCredits},
                                {"have it out with Dov", reached(Chapter::chapter2),
                                 [](Player& player) {
                                     player.goTo(office);
                                     player.talk();
                                 }},
                            }};

}
}
