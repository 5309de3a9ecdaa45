/*
 * Searches the flat: three mosaics are uncovered and the laptop unlocked, then the wall safe is
 * opened, its key taken and a phone call heard out. The routes join the rooms to their close-ups,
 * and the state of the safe decides which of two scenes a touch below the television leads to. The
 * legs stand in two groups, one for the laptop and one for the safe. Their moves start with a goTo
 * or look at the phone first, so they can begin from different places.
 */
#include "game/phone/phone.h"
#include "walkthrough/legs.h"
#include "walkthrough/phone.h"

namespace nightfolio::walkthrough {
namespace {

// Makes a leg that counts as done when the flag is set. The scene and the handle are captured by
// copy, because the strings passed in are temporaries that are gone when the leg is played.
Leg uncover(const std::string& scene, const std::string& flag, Point handle) {
    return {"uncover what is in " + scene, flagged(flag), [=](Player& player) {
                player.goTo(scene);
                player.touch(handle);
            }};
}

void unlockLaptop(Player& player) {
    // By way of the table, so that no half-made choice is left on the lock.
    player.goTo("game.devove.living_table");
    player.goTo("game.devove.living_laptop");
    // The order of the three pictures is the answer to the lock; the moves that reopen the laptop
    // for the inner game press the same three.
    for (const char* button : {"dino5.png", "dino1.png", "dino4.png"}) player.touchPicture(button);
    // Waits for the lock to go away and not for a named scene, so whichever scene the inner game
    // opens with will do.
    player.watchUntil([&] { return !player.isIn("game.devove.living_laptop"); }, "the inner game");
}

void openSafe(Player& player) {
    // Every entry puts the wheels back to 0.
    player.goTo("game.devove.living_tv");
    player.goTo("game.devove.living_safe");
    // The four wheels stand 105 apart, at x = 145, 250, 355 and 460.
    double x = 145;
    for (const int digit : {9, 6, 3, 4}) {
        // A drag of 30 downwards turns a wheel on by one, so the number of drags equals the digit
        // only because the wheel starts at 0. For 9, 6, 3, 4 that makes 22 drags.
        for (int turn = 0; turn < digit; ++turn) player.drag({x, 115}, {x, 145});
        x += 105;
    }
    player.watchUntilIn("game.devove.living_safe_done");
}

// The scene with the key can be reached only when the safe is solved, so this has to follow
// openSafe.
void takeKey(Player& player) {
    player.goTo("game.devove.living_safe_done");
    player.touchPicture("safe/key.png");
}

// Picking up is not enough: while the call is still active the leg is not done, so the talk has to
// be heard to its end.
bool hasHeardZorev(const Game& game) {
    return game.phone.hasPickedUpCall("zorev.devove") && !game.phone.isActiveCall("zorev.devove");
}

void hearZorev(Player& player) {
    // With a call already ringing or open the player stays where he is and answers it. Otherwise
    // he goes to the living room, where the call is expected to come.
    if (!player.game().phone.hasIncomingCall() && !player.game().phone.hasActiveCall())
        player.goTo("game.devove.living");
    answerCall(player);
    putPhoneAway(player);
}

// Counterpart of the solved test on the safe's other route. Both rows touch {285, 240}, and
// without the two conditions a search for the way could pick the scene that the touch does not
// open.
bool isSafeShut(const Game& game) {
    return !game.puzzles.hasFinished("devove.safe");
}

const RegisterRoutes routes{
    {"game.devove.living", "game.devove.hallway_door", backButton()},
    {"game.devove.living", "game.devove.living_doorway", touchAt({116, 160})},
    {"game.devove.living", "game.devove.living_tv", touchAt({260, 150})},
    {"game.devove.living", "game.devove.living_mosaic", touchAt({400, 130})},
    {"game.devove.living", "game.devove.living_table", touchAt({300, 290})},
    {"game.devove.living_doorway", "game.devove.living", backButton()},
    {"game.devove.living_doorway", "game.devove.bedroom", touchAt({140, 180})},
    {"game.devove.living_doorway", "game.devove.tables_mosaic", touchAt({340, 130})},
    {"game.devove.tables_mosaic", "game.devove.living_doorway", backButton()},
    {"game.devove.bedroom", "game.devove.living_doorway", backButton()},
    {"game.devove.bedroom", "game.devove.bedroom_mosaic", touchAt({260, 115})},
    {"game.devove.bedroom_mosaic", "game.devove.bedroom", backButton()},
    {"game.devove.living_mosaic", "game.devove.living", backButton()},
    {"game.devove.living_table", "game.devove.living", backButton()},
    {"game.devove.living_table", "game.devove.living_note", touchAt({400, 250})},
    {"game.devove.living_table", "game.devove.living_laptop", touchAt({225, 150})},
    {"game.devove.living_note", "game.devove.living_table", backButton()},
    {"game.devove.living_laptop", "game.devove.living_table", backButton()},
    {"game.devove.living_tv", "game.devove.living", backButton()},
    {"game.devove.living_tv", "game.devove.living_safe", touchAt({285, 240}), isSafeShut},
    {"game.devove.living_tv", "game.devove.living_safe_done", touchAt({285, 240}), solved("devove.safe")},
    {"game.devove.living_safe", "game.devove.living_tv", backButton()},
    {"game.devove.living_safe_done", "game.devove.living_tv", backButton()},
};

const RegisterLegs laptop{220,
                          {
                              {"read the riddle", visited("game.devove.living_note"),
                               [](Player& player) { player.goTo("game.devove.living_note"); }},
                              uncover("game.devove.tables_mosaic", "devove.marrick.moved", {300, 170}),
                              uncover("game.devove.bedroom_mosaic", "devove.trex.moved", {285, 90}),
                              uncover("game.devove.living_mosaic", "devove.hessel.moved", {300, 170}),
                              {"unlock Devove's laptop", solved("devove.mosaic"), unlockLaptop},
                          }};

// The order matters: the safe is behind what the first leg moves, the key is inside the safe, and
// the call comes last.
const RegisterLegs safe{240,
                        {
                            uncover("game.devove.living_tv", "devove.tv.moved", {285, 120}),
                            {"open the wall safe", solved("devove.safe"), openSafe},
                            {"take the studio key", pickedUp("StudioKey"), takeKey},
                            {"hear Zorev's news of Vazo", hasHeardZorev, hearZorev},
                        }};

}
}
