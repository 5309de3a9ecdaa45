/*
 * Offers the lighter from the open locker and leads back to the row of lockers. The back button
 * takes a handler instead of a scene name because leaving also plays the sound of the locker
 * closing.
 */
#include "scene/game/hospital/ward_scene.h"

namespace nightfolio {
namespace {

/// Inside the locker: somebody's cigarette break, without the cigarettes.
class MentalLabLockerOpen final : public WardScene {
    using WardScene::WardScene;

    void onCreate() override {
        const std::string folder = "assets/images/game/hospital/mental/lab/lab/locker/";
        addBackground(folder + "background.jpg");
        addItem("Lighter", folder + "lighter.png", {258, 196, 54, 58});
        addBackButton([this] {
            game.stage.play("assets/sounds/game/hospital/locker_close.mp3");
            game.flow.gotoGameScene("game.hospital.mental_lab_lockers", Effect::fade, backTime);
        });
    }
};

const RegisterScene<MentalLabLockerOpen> registered{"scene.game.hospital.mental_lab_locker_open"};

}
}
