#include "game/dialog/dialog_overlay.h"
#include "game/location/location_scene.h"

namespace nightfolio {
namespace {

constexpr const char* conversation = "others.nurse";

/// The reception counter. The nurse finishes her line before she looks up.
class HospitalLobbyCounter final : public LocationScene {
    using LocationScene::LocationScene;

    void onCreate() override {
        const std::string folder = "assets/images/game/hospital/lobby/counter/";
        addBackground(folder + "background.jpg");
        _nurse = addPicture(folder + "nurse.png", {212, 55, 223, 284});
        _nurseHead = addPicture(folder + "nurse_head.png", {212, 51, 223, 288});
        addBackButton("game.hospital.lobby");
    }

    void onEnter() override {
        constexpr double lookUpTime = 1000;
        // The scene's timeline goes with the scene, so leaving in the first second opens nothing.
        timeline.after(lookUpTime, [this] {
            _nurseHead.remove();
            game.dialog.show({.scene = this, .name = conversation, .objects = {_nurse}, .autoReturn = false});
        });
    }

    void triggerEvent(const SceneEvent& event) override {
        if (event.type == SceneEvent::Type::dialogDismissed && event.name == conversation)
            game.flow.gotoGameScene("game.hospital.lobby");
    }

    Ref<Picture> _nurse;
    Ref<Picture> _nurseHead;
};

const RegisterScene<HospitalLobbyCounter> registered{"scene.game.hospital.lobby_counter"};

}
}
