#include "game/ui/scene.h"

namespace nightfolio {
namespace {

class Menu final : public Scene {
    using Scene::Scene;
};

const RegisterScene<Menu> registered{"scene.menu"};

}
}
