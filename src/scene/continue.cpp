#include "game/ui/scene.h"
#include "game/ui/ui.h"
#include "platform/platform.h"

namespace nightfolio {
namespace {

/// A side screen that nothing opens: Continue is a button of the menu.
class Continue final : public Scene {
    using Scene::Scene;

    void onCreate() override {
        addBackground("assets/images/generic_background.png");
        constexpr double outOfView = 800;
        const Box& screen = game.device.screen;
        addToHUD(game.ui.newBackButton([this] { toMenu(); }, Point{screen.x + outOfView, screen.bottom() - 115}));
    }
    void backPressed() override { toMenu(); }

    /// The scene manager's own fade, not the game's.
    void toMenu() { game.platform.scenes.changeScene("scene.menu", {Effect::fade, 500}); }
};

const RegisterScene<Continue> registered{"scene.continue"};

}
}
