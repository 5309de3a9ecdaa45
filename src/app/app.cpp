/*
 * Builds the platform, hands it to the game, then either starts normally or jumps to the named
 * checkpoint; exit signals onExit.
 */
#include "app/app.h"

#include "game/checkpoints/checkpoints.h"
#include "game/device.h"

namespace nightfolio {

App::App(const platform::Host& host, const std::string& checkpoint)
    : platform(host, Device::screenConfig), game(platform) {
    if (checkpoint.empty()) {
        game.start();
    } else {
        jumpToCheckpoint(game, checkpoint);
    }
}

void App::exit() {
    platform.deviceEvents.onExit();
}

}
