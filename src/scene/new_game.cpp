/*
 * Builds the confirming panel, where yes closes the overlay and starts a new game, and no only
 * closes it.
 */
#include "menu_overlay.h"

namespace nightfolio {
namespace {

/// Asks before a new game replaces the saved one.
class NewGame final : public MenuOverlay {
    using MenuOverlay::MenuOverlay;

    void onCreate() override {
        addPanel({158, 105, 272, 168});
        addText("This will erase your current progress. Continue?", {185, 120}, 232, 16);
        add<ImageButton>(Box{307, 212, 70, 23}, ButtonOptions{.image = "assets/images/menu/new_game/yes.png",
                                                              .releaseAction = [this] { startOver(); }});
        add<ImageButton>(Box{219, 212, 51, 23}, ButtonOptions{.image = "assets/images/menu/new_game/no.png",
                                                              .releaseAction = [this] { close(); }});
    }

    void startOver() {
        // The overlay is told to hide before the game starts afresh, by the same close() that the
        // no button, the shade and the back key use.
        close();
        game.startNewAndGo();
    }
};

const RegisterScene<NewGame> registered{"scene.new_game"};

}
}
