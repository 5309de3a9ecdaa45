#include "game/checkpoints/checkpoints.h"

#include "game/checkpoints/checkpoint_table.h"
#include "game/game.h"

namespace nightfolio {

std::vector<std::string> checkpointNames() {
    std::vector<std::string> names;
    for (const Checkpoint& checkpoint : checkpointTable()) names.push_back(checkpoint.name);
    return names;
}

void jumpToCheckpoint(Game& game, const std::string& name) {
    const auto table = checkpointTable();
    const auto found = std::ranges::find(table, name, &Checkpoint::name);
    require(found != table.end(), "There is no checkpoint named " + name);

    game.startNew();
    game.edit().showChapterHeading = false;
    for (const Setting& setting : found->settings) setting(game);
    found->enter ? found->enter(game) : game.go();
}

}
