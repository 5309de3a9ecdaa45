#include "scene/game/hospital/ward_scene.h"

namespace nightfolio {
namespace {

/// The lab's anteroom: the dispensary on the left, the lab on the right.
class MentalLabEntrance final : public WardScene {
    using WardScene::WardScene;

    void onCreate() override {
        addBackground("assets/images/game/hospital/mental/lab/background.jpg");
        addRegion({92, 50, 148, 262}, doorTo("game.hospital.mental_lab_cabinet"));
        addRegion({330, 50, 148, 262}, doorTo("game.hospital.mental_lab"));
        addBackButton(doorBack("game.hospital.mental_hallway_right"));
    }
};

const RegisterScene<MentalLabEntrance> registered{"scene.game.hospital.mental_lab_entrance"};

}
}
