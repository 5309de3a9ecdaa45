#include "game/checkpoints/checkpoints.h"

#include "game/game.h"

namespace nightfolio {

std::vector<std::string> checkpointNames() {
    return {"chapter1/apartment/start"};
}

void jumpToCheckpoint(Game& game, const std::string&) {
    game.startNewAndGo();
}

}
