/*
 * Gives the walkthrough player its moves between this part's scenes and the tasks to be done
 * there. The tables are objects at namespace scope, so their constructors register them during
 * static initialisation, and the functions in them run later with the Player they are handed. The
 * first tasks travel by `Player::goTo`, which relies on the routes registered here. Progress is
 * read from the game's events and solved puzzles, not kept here.
 */
#include "scene/game/zorizov/letter_graph.h"
#include "walkthrough/hands.h"
#include "walkthrough/inner_game.h"
#include "walkthrough/legs.h"

namespace nightfolio::walkthrough {
namespace {

// Shared by the route to the laptop and the meeting below, so both touch the same spot.
constexpr Point laptop{293, 165};

// The conversation is held only while its event is missing. `talk` waits for a dialogue to open
// and gives up if none does, so a second visit must not call it.
void openGarage(Player& player) {
    if (!player.game().events.isTriggered("dialog.zevedo.zorizov")) player.talk();
    player.touch({230, 205});
    player.watchUntilIn("game.zorizov.garage");
}

void leaveDrive(Player& player) {
    if (!player.game().events.isTriggered("dialog.zevedo.zorizov")) player.talk();
    player.pressBack();
}

// The target is captured by value because the returned move outlives this call. The wait is part
// of the move, and once the event is recorded it costs no time.
Move afterZevedosCall(Point target) {
    return [=](Player& player) {
        player.watchUntil([&] { return player.game().events.isTriggered("zorizov.zevedo.phone_call"); },
                          "Zevedo to hang up");
        player.touch(target);
    };
}

void tracePhrase(Player& player) {
    // From outside, so that no earlier attempt is left.
    player.goTo("game.zorizov.front_statue");
    player.goTo("game.zorizov.front_statue_base");
    // The solution lists indices into `nodes`, in the order they are to be tapped. These are bare
    // taps that do not settle, so the pause before each one is all that spaces them.
    for (const auto key : LetterGraph::solution) {
        player.wait(600);
        player.tap(LetterGraph::nodes[key].touchArea().center());
    }
}

const RegisterRoutes routes{
    {"game.zorizov.front", "game.zorizov.front_statue", afterZevedosCall({179, 220})},
    {"game.zorizov.front", "game.zorizov.front_closer", afterZevedosCall({304, 205})},
    {"game.zorizov.front_statue", "game.zorizov.front", backButton()},
    {"game.zorizov.front_statue", "game.zorizov.front_statue_base", touchAt({285, 290})},
    {"game.zorizov.front_statue_base", "game.zorizov.front_statue", backButton()},
    {"game.zorizov.front_closer", "game.zorizov.front", leaveDrive},
    {"game.zorizov.front_closer", "game.zorizov.garage", openGarage},
    {"game.zorizov.garage", "game.zorizov.front_closer", backButton()},
    {"game.zorizov.garage", "game.zorizov.garage_laptop", touchAt(laptop), std::not_fn(solved("zorizov.laptop"))},
    {"game.zorizov.garage_laptop", "game.zorizov.garage", backButton()},
};

const RegisterLegs house{270,
                         {
                             {"trace the statue's phrase", solved("zorizov.statue"), tracePhrase},
                             {"unlock Zorizov's laptop", solved("zorizov.laptop"),
                              [](Player& player) {
                                  // The route to this scene is open only while the laptop is
                                  // unsolved, which is the case whenever this step is needed.
                                  player.goTo("game.zorizov.garage_laptop");
                                  typePassword(player, "lost");
                              }},
                         }};

const RegisterLegs level{280,
                         {
                             {"attend the rebels' meeting", finishedLevel("zorizov"),
                              [](Player& player) {
                                  InnerGamePlayer inner(player);
                                  inner.openLaptop("game.zorizov.garage", laptop);
                                  inner.watchCrash("zorizov");
                              }},
                         }};

const RegisterLegs nightfall{290,
                             {
                                 {"go home to bed", reached(Chapter::chapter3),
                                  [](Player& player) {
                                      // Outside an inner game there is nothing to leave, so no
                                      // button is pressed.
                                      if (player.scene().starts_with("innergame.")) player.pressBack();
                                  }},
                             }};

}
}
