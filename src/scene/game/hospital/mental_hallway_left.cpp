#include "scene/game/hospital/ward_scene.h"

namespace nightfolio {
namespace {

/// The dead end of the hallway, where the utility room is.
class MentalHallwayLeft final : public WardScene {
    using WardScene::WardScene;

    void onCreate() override {
        addBackground("assets/images/game/hospital/mental/hallway/left/background.jpg");
        addRegion({80, 50, 150, 266}, doorTo("game.hospital.mental_utility"));
        addBackButton(footstepsBack("game.hospital.mental_hallway"));
    }
};

const RegisterScene<MentalHallwayLeft> registered{"scene.game.hospital.mental_hallway_left"};

}
}
