#include "game/location/location_scene.h"

namespace nightfolio {
namespace {

/// Dov's face. Looking this close is what puts the laptop in the living room.
class MansionBedroomRayFace final : public LocationScene {
    using LocationScene::LocationScene;

    void onCreate() override {
        addBackground("assets/images/game/mansion/bedroom/dead_ray_zoom.jpg");
        addBackButton("game.mansion.bedroom_ray");
    }

    void onEnter() override { game.events.trigger("mansion.laptop_placed"); }
};

const RegisterScene<MansionBedroomRayFace> registered{"scene.game.mansion.bedroom_ray_face"};

}
}
