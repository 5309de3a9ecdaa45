#pragma once

#include "game/location/location_scene.h"

namespace nightfolio {

/// Once Razadu has said his piece, his door stays locked and Davad's box waits in the reception.
inline bool isInterviewOver(const Game& game) {
    return game.events.isTriggered("rivals.razadu.doorLocked");
}

}
