/*
 * Holds the legs of the story by run number and plays those in a given range that the game's
 * record doesn't show as done. Global `RegisterLegs` objects in other files fill the list at
 * startup, and `playLegs` walks it in order. The functions that return a `Progress` build the
 * tests that both legs and routes use.
 */
#include "walkthrough/legs.h"

#include "game/inventory/inventory.h"

namespace nightfolio::walkthrough {
namespace {

// A static inside a function exists from its first call, so globals in other files can register
// whatever order they are initialised in. Legs with the same number keep the order in which they
// were added.
std::multimap<int, Leg>& allLegs() {
    static std::multimap<int, Leg> legs;
    return legs;
}

void leaveMenu(Player& player) {
    player.settle();
    if (!player.isIn("menu")) return;
    player.touchPicture(player.game().isActive() ? "menu/continue.png" : "menu/play.png");
}

}

Progress triggered(const std::string& event) {
    return [=](const Game& game) { return game.events.isTriggered(event); };
}

Progress flagged(const std::string& key) {
    return [=](const Game& game) { return game.state.isSet(key); };
}

Progress solved(const std::string& puzzle) {
    return [=](const Game& game) { return game.puzzles.hasFinished(puzzle); };
}

Progress pickedUp(const std::string& item) {
    return [=](const Game& game) { return game.inventory.hasPickedUpItem(item); };
}

Progress visited(const std::string& scene) {
    return [=](const Game& game) { return game.state.isSceneVisited(scene); };
}

Progress finishedLevel(const std::string& level) {
    return [=](const Game& game) { return game.innergame.hasFinishedLevel(level); };
}

Progress reached(Chapter chapter) {
    return [=](const Game& game) { return game.record().currentChapter >= chapter; };
}

RegisterLegs::RegisterLegs(int order, std::initializer_list<Leg> legs) {
    for (const Leg& leg : legs) allLegs().emplace(order, leg);
}

void playLegs(Player& player, Driver& driver, int first, int last) {
    leaveMenu(player);
    for (const auto& [order, leg] : allLegs()) {
        // Asked when the leg's turn comes, so a leg that an earlier one has completed is skipped.
        if (order < first || order > last || leg.isDone(player.game())) continue;
        driver.comment(leg.name);
        try {
            leg.play(player);
            // `play` may return before the game has recorded the result, and the next leg relies
            // on it.
            player.watchUntil([&, &leg = leg] { return leg.isDone(player.game()); }, "the leg to be done");
        } catch (const Stuck& stuck) {
            throw Stuck(leg.name + ": " + stuck.what());
        }
    }
}

}
