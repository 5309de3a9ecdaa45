#include "game/flow.h"
#include "game/ui/scene.h"

namespace nightfolio {
namespace {

class Continue final : public Scene {
    using Scene::Scene;

    void onCreate() override { addBackground("assets/images/generic_background.png"); }
    void backPressed() override { game.flow.gotoScene("menu", Effect::fade, 500); }
};

const RegisterScene<Continue> registered{"scene.continue"};

}
}
