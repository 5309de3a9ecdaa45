/*
 * Plays the conference level of the inner game in three legs: laps around a tomb, a minigame
 * against a skeleton, and the talk that ends the level. Each leg opens the laptop anew through
 * openLevel and reads its progress from the saved game, so it can be taken up after a restart.
 */
#include "innergame/conference/progress.h"
#include "innergame/minigames/progress.h"
#include "walkthrough/inner_game.h"
#include "walkthrough/legs.h"
#include "walkthrough/minigames.h"

namespace nightfolio::walkthrough {
namespace {

InnerGamePlayer openLevel(Player& player) {
    InnerGamePlayer inner(player);
    inner.openLaptop("game.conference.expo_room_dead", {207, 171});
    return inner;
}

bool hasTombFallen(const Game& game) {
    return game.record<innergame::ConferenceLevel>().tombRaiser;
}

bool isSkeletonBeaten(const Game& game) {
    return game.record<innergame::MinigameProgress>().bones;
}

void circleTheTomb(Player& player) {
    InnerGamePlayer inner = openLevel(player);
    inner.talkTo("witch");
    for (int lap = 0; lap < 3; ++lap) {
        // Four points around the tomb make one lap, so three laps are twelve walks. The order has
        // to be kept for the path to close into a ring.
        for (const Point gate : {Point{23, 11}, {21, 8}, {19, 11}, {21, 12}}) inner.walkTo(gate);
    }
    player.waitUntil([&] { return hasTombFallen(player.game()); }, "the tomb to fall");
}

void beatTheSkeleton(Player& player) {
    InnerGamePlayer inner = openLevel(player);
    // The tests run in the order of the journey. Starting in the graveyard passes through all
    // three, starting in the temple only the last; if the minigame is already open, none applies.
    if (inner.map() == "graveyard") {
        inner.talkTo("TombB");
        inner.waitForMap("labyrinth");
    }
    if (inner.map() == "labyrinth") inner.takePortal("PortalHomeE", "temple");
    if (inner.map() == "temple") inner.talkTo("skeleton");
    player.watchUntilIn("innergame.bones");
    winBones(player);
    inner.waitForMap("temple");
}

void hearTheDiamond(Player& player) {
    InnerGamePlayer inner = openLevel(player);
    inner.use("diamondA");
    inner.watchCrash("conference");
}

const RegisterLegs legs{360,
                        {{"circle the tomb", hasTombFallen, circleTheTomb},
                         {"beat the skeleton", isSkeletonBeaten, beatTheSkeleton},
                         {"hear the diamond", finishedLevel("conference"), hearTheDiamond}}};

}
}
