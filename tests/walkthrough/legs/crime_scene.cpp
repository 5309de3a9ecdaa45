/*
 * Plays the examination of the cubicles, in one run before the laptop's level and one after it.
 * The first gathers evidence from the body, the keys and the painting, and the second unlocks the
 * computer, questions Dov and waits to be sent out. The routes fan out from the room, with the
 * keys reached through the body and the lock screen through the computer. The hard part is the key
 * puzzle, where the letters are dragged into their slots one by one.
 */
#include "game/state/office_progress.h"
#include "walkthrough/hands.h"
#include "walkthrough/legs.h"

namespace nightfolio::walkthrough {
namespace {

// Must stay first, as the names below are built from it when the program starts.
const std::string room = "game.office.cubicles";
const std::string body = room + "_devove";
const std::string painting = room + "_painting";
const std::string keys = room + "_keys";
const std::string computer = room + "_computer";
const std::string lockScreen = room + "_computer_pwd";

// Carries one loose letter to the first slot that wants it and is still free. The slots aren't
// looked up but worked out by walking through the phrase.
void fillSlot(Player& player) {
    const Grip grip = findLoosePiece(player);
    // The letter is the first character of the picture's file name, so a path ending in `/c.png`
    // gives c.
    const char letter = grip.piece.path()[grip.piece.path().rfind('/') + 1];
    const auto pictures = player.driver().pictures();
    Point slot{player.game().device.screen.x + 45, 85};
    for (const char wanted : std::string_view("complete the code")) {
        // A slot is filled when a picture of the same letter lies on it, within 0.1. This tells
        // repeated letters apart: with a c already at the start of "complete", the next goes to
        // "code".
        const bool isFilled = std::ranges::any_of(pictures, [&](const platform::Sighting& picture) {
            return picture.name == grip.piece.path() && (picture.box.center() - slot).length() < 0.1;
        });
        if (wanted == letter && !isFilled) return carry(player, grip, slot);
        // A letter moves the slot 55 to the right, and a space goes back to the left edge, 70
        // lower. The rows are thus at 85, 155 and 225, and the o of "code" is at 100, 225 from the
        // screen's left.
        slot = wanted == ' ' ? Point{player.game().device.screen.x + 45, slot.y + 70} : slot + Point{55, 0};
    }
    player.giveUp(std::string("a slot for ") + letter);
}

// The lock screen can be reached until the computer is solved, and after that the route is closed.
const RegisterRoutes routes{
    {room, body, touchAt({420, 310})},
    {body, room, backButton()},
    {body, keys, touchAt({110, 80})},
    {keys, body, backButton()},
    {room, painting, touchAt({235, 75})},
    {painting, room, backButton()},
    {room, computer, touchAt({205, 120})},
    {computer, room, backButton()},
    {computer, lockScreen, touchAt({285, 195}), std::not_fn(solved("cubicles.computer"))},
    {lockScreen, computer, backButton()},
};

const RegisterLegs evidence{120,
                            {
                                {"examine the body", triggered("cubicles.devove.sword"),
                                 [](Player& player) {
                                     player.goTo(body);
                                     player.touch({275, 250});
                                 }},
                                {"take the fob", pickedUp("Devove.Fob"),
                                 [](Player& player) {
                                     player.goTo(body);
                                     player.touchPicture("cubicles/fob.png");
                                 }},
                                {"spell the killer's message", solved("cubicles.keys"),
                                 [](Player& player) {
                                     player.goTo(keys);
                                     player.closeBriefcase();
                                     // Stops as soon as the puzzle is solved, so letters placed
                                     // before a restart shorten the work.
                                     for (int key = 0; key < 10 && !solved("cubicles.keys")(player.game()); ++key)
                                         fillSlot(player);
                                 }},
                                {"look at the painting", triggered("cubicles.painting"),
                                 [](Player& player) {
                                     // Goes by way of the room, so that the painting is entered
                                     // anew even if a restart left the player in front of it.
                                     player.goTo(room);
                                     player.goTo(painting);
                                 }},
                            }};

// The level on the laptop is played in between, and gives the password.
const RegisterLegs conclusions{
    140,
    {
        {"unlock the computer", solved("cubicles.computer"),
         [](Player& player) {
             player.goTo(lockScreen);
             typePassword(player, "mirax");
         }},
        {"question Dov", triggered("cubicles.ray.dialog"),
         [](Player& player) {
             // The leg before ends at the computer, and Dov is touched in the room.
             player.goTo(room);
             player.touch({90, 200});
             player.talk();
         }},
        {"be sent out by the police", [](const Game& game) { return game.record<OfficeProgress>().isCubiclesLocked; },
         [](Player& player) { player.watchUntilIn("game.office.hallway"); }},
    }};

}
}
