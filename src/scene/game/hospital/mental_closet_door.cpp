#include "scene/game/hospital/ward_scene.h"

namespace nightfolio {
namespace {

/// A closet door in the left hallway, which no way leads to any more.
class MentalClosetDoor final : public WardScene {
    using WardScene::WardScene;

    void onCreate() override {
        addBackground("assets/images/game/hospital/mental/hallway/left/closet.jpg");
        addRegion({190, 50, 190, 270}, doorTo("game.hospital.mental_utility"));
        addBackButton("game.hospital.mental_hallway_left");
    }
};

const RegisterScene<MentalClosetDoor> registered{"scene.game.hospital.mental_closet_door"};

}
}
