#pragma once

#include "game/game.h"
#include "platform/platform.h"

namespace nightfolio {

/// One run of the game, from launch to exit. Making another in the same process is a real restart.
class App {
public:
    /// Opens on the main menu, or at a checkpoint if one is named.
    App(const platform::Host& host, const std::string& checkpoint);

    /// The orderly end, which saves. Merely destroying the app is like having the process killed.
    void exit();

    platform::Platform platform;
    Game game;
};

}
