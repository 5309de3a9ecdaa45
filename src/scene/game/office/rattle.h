#pragma once

#include "game/location/location_scene.h"

namespace nightfolio {

/// A lock that holds: its rattle, then the remark.
inline Action rattle(Game& game, Action remark) {
    return [&game, remark = std::move(remark)] {
        game.stage.play(game.stage.doorLockedSound);
        remark();
    };
}

}
