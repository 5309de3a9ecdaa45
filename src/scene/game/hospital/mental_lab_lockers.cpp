/*
 * Guards the way to the open locker with the "mental.lock" puzzle. Until it is finished, the door
 * only reports that it's locked, and a picture of the lock, placed within the door's region, leads
 * to the close-up. Afterwards the picture is left out and the door opens directly.
 */
#include "scene/game/hospital/ward_scene.h"

namespace nightfolio {
namespace {

/// The staff's lockers. One of them wears a dial lock.
class MentalLabLockers final : public WardScene {
    using WardScene::WardScene;

    void onCreate() override {
        const std::string folder = "assets/images/game/hospital/mental/lab/lockers/";
        addBackground(folder + "background.jpg");
        addRegion({244, 30, 76, 290}, [this] {
            if (!game.puzzles.hasFinished("mental.lock")) {
                game.stage.play(game.stage.doorLockedSound);
                return say("It's locked")();
            }
            game.stage.play(lockerOpenSound);
            game.flow.gotoGameScene("game.hospital.mental_lab_locker_open");
        });
        if (!game.puzzles.hasFinished("mental.lock")) {
            addPicture(folder + "lock.png", {250, 146, 60, 70}, go("game.hospital.mental_lab_lock"));
        }
        addBackButton("game.hospital.mental_lab");
    }
};

const RegisterScene<MentalLabLockers> registered{"scene.game.hospital.mental_lab_lockers"};

}
}
