#include "game/ui/scene.h"
#include "game/ui/ui.h"
#include "platform/platform.h"

namespace nightfolio {
namespace {

/// The maker's mark, for a store that wants one before the menu.
class Splash final : public Scene {
    using Scene::Scene;

    SceneLayers layers() const override { return {.scanLines = false, .hudLayer = false}; }

    void onCreate() override {
        addToScene(game.ui.newRectFullScreen(white));
        addPicture("assets/images/splash_background.png", Box::around(Device::canvas.center(), 300, 112));
        // The scene manager's own fade, not the game's.
        timeline.after(2000, [this] { game.platform.scenes.changeScene("scene.menu", {Effect::fade, 500}); });
    }
};

const RegisterScene<Splash> registered{"scene.splash"};

}
}
