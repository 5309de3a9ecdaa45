#include "scene/game/hospital/ward_scene.h"

namespace nightfolio {
namespace {

/// The staff's lockers. One of them wears a dial lock.
class MentalLabLockers final : public WardScene {
    using WardScene::WardScene;

    void onCreate() override {
        const std::string folder = "assets/images/game/hospital/mental/lab/lockers/";
        addBackground(folder + "background.jpg");
        addRegion({206, 44, 150, 280}, [this] {
            if (!game.puzzles.hasFinished("mental.lock")) {
                game.stage.play(game.stage.doorLockedSound);
                return say("It's locked")();
            }
            game.stage.play(lockerOpenSound);
            game.flow.gotoGameScene("game.hospital.mental_lab_locker_open");
        });
        if (!game.puzzles.hasFinished("mental.lock")) {
            addPicture(folder + "lock.png", {252, 150, 56, 64}, go("game.hospital.mental_lab_lock"));
        }
        addBackButton("game.hospital.mental_lab");
    }
};

const RegisterScene<MentalLabLockers> registered{"scene.game.hospital.mental_lab_lockers"};

}
}
