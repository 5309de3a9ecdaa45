#pragma once

#include "walkthrough/routes.h"

namespace nightfolio::walkthrough {

/// One small step of the story. It must work from wherever a restart leaves the player, so it starts with `goTo`.
struct Leg {
    std::string name;
    /// Read from the saved record, and once true, true for good.
    Progress isDone;
    Move play;
};

Progress triggered(const std::string& event);
Progress flagged(const std::string& key);
Progress solved(const std::string& puzzle);
Progress pickedUp(const std::string& item);
Progress visited(const std::string& scene);
Progress finishedLevel(const std::string& level);
Progress reached(Chapter chapter);

/// A run of legs. Runs are played in the order of their numbers: the hundreds are the chapter.
struct RegisterLegs {
    RegisterLegs(int order, std::initializer_list<Leg> legs);
};

/// Plays the legs of the runs from `first` to `last` that are not done, leaving the menu first if it is showing.
void playLegs(Player& player, Driver& driver, int first = 0, int last = 999);

}
