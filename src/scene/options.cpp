#include "game/ui/scene.h"
#include "game/ui/ui.h"
#include "platform/platform.h"

namespace nightfolio {
namespace {

/// A side screen that nothing opens, and that the back key does not leave.
class Options final : public Scene {
    using Scene::Scene;

    void onCreate() override {
        addBackground("assets/images/generic_background.png");
        constexpr double outOfView = 800;
        const Box& screen = game.device.screen;
        addToHUD(game.ui.newBackButton(
            [this] {
                game.platform.scenes.changeScene("scene.menu", {Effect::fade, 500});
            },
            Point{screen.x + outOfView, screen.bottom() - 115}));
    }
};

const RegisterScene<Options> registered{"scene.options"};

}
}
