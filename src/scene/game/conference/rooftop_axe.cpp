#include "scene/game/conference/roof.h"

namespace nightfolio {
namespace {

/// The open fire cabinet, close to, with the axe on its brackets.
class RooftopAxe final : public RoofScene {
    using RoofScene::RoofScene;

    void onCreate() override {
        addBackground("assets/images/game/conference/rooftop/axe/background.jpg");
        addItem("Axe", "assets/images/game/conference/rooftop/axe/axe.png", {230, 50, 120, 260});
        addBackButton("game.conference.rooftop");
    }
};

const RegisterScene<RooftopAxe> registered{"scene.game.conference.rooftop_axe"};

}
}
