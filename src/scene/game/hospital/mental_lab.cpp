#include "scene/game/hospital/ward_scene.h"

namespace nightfolio {
namespace {

/// The lab: a burner set on the bench, the periodic table on the wall, and the staff's lockers.
class MentalLab final : public WardScene {
    using WardScene::WardScene;

    void onCreate() override {
        const std::string folder = "assets/images/game/hospital/mental/lab/lab/";
        addBackground(folder + "background.jpg");
        if (!game.puzzles.hasFinished("mental.lock")) addPicture(folder + "lock_small.png", {454, 172, 24, 32});
        addRegion({56, 160, 160, 120}, go("game.hospital.mental_lab_burner"));
        addRegion({236, 40, 170, 108}, go("game.hospital.mental_lab_periodic_table"));
        addRegion({406, 100, 62, 200}, go("game.hospital.mental_lab_lockers"));
        addRegion({468, 100, 62, 200}, go("game.hospital.mental_lab_lockers"));
        addBackButton(doorBack("game.hospital.mental_lab_entrance"));
    }
};

const RegisterScene<MentalLab> registered{"scene.game.hospital.mental_lab"};

}
}
