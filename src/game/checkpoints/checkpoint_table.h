#pragma once

#include <functional>
#include <string>
#include <vector>

namespace nightfolio {

class Game;

/// Writes a piece of the story's progress into a new game.
using Setting = std::function<void(Game&)>;

struct Checkpoint {
    std::string name;
    std::vector<Setting> settings;
    /// For a checkpoint inside the inner game, the way in. Any other is entered like a saved game.
    Setting enter;
};

std::vector<Checkpoint> checkpointTable();

}
