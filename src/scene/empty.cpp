#include "game/ui/scene.h"

namespace nightfolio {
namespace {

/// Entering it discards every other scene, and shows nothing in their place.
class Empty final : public Scene {
    using Scene::Scene;

    SceneLayers layers() const override { return {.scanLines = false, .hudLayer = false}; }
};

const RegisterScene<Empty> registered{"scene.empty"};

}
}
