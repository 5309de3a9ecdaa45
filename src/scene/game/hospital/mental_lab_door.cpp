/*
 * Links the right hallway to the lab's anteroom: a tap on the door region goes in, the back button
 * returns. The scene keeps no state of its own.
 */
#include "scene/game/hospital/ward_scene.h"

namespace nightfolio {
namespace {

/// The lab's door, seen from the right hallway.
class MentalLabDoor final : public WardScene {
    using WardScene::WardScene;

    void onCreate() override {
        addBackground("assets/images/game/hospital/mental/hallway/right/lab.jpg");
        addRegion({190, 44, 190, 276}, go("game.hospital.mental_lab_entrance"));
        addBackButton(footstepsBack("game.hospital.mental_hallway_right"));
    }
};

const RegisterScene<MentalLabDoor> registered{"scene.game.hospital.mental_lab_door"};

}
}
