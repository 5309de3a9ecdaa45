#include "game/ui/scene.h"

namespace nightfolio {
namespace {

class Options final : public Scene {
    using Scene::Scene;

    void onCreate() override { addBackground("assets/images/generic_background.png"); }
};

const RegisterScene<Options> registered{"scene.options"};

}
}
