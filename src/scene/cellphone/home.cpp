/*
 * Lays out six image buttons in two rows of three and gives each its own launch action. Three lead
 * to other phone scenes, one to the main menu and one closes the phone, while "phone" only shows a
 * caption.
 */
#include "scene/cellphone/phone_scene.h"

namespace nightfolio {
namespace {

/// The phone's first screen, with its six apps.
class Home final : public PhoneScene {
    using PhoneScene::PhoneScene;

    void onCreate() override {
        addBackground(image("home/background.png"));
        addApp("phone", {141, 102}, [this] { game.hud.showCaption("I don't have anyone to call right now."); });
        addApp("maps", {249, 102}, [this] { game.flow.gotoScene("cellphone.maps"); });
        addApp("messages", {357, 102}, [this] { game.flow.gotoScene("cellphone.sms_list"); });
        addApp("snake", {141, 211}, [this] { game.flow.gotoScene("cellphone.snake"); });
        addApp("home", {249, 211}, [this] { game.flow.gotoMainMenu(); });
        addApp("back", {357, 211}, [this] { game.phone.close(); });
    }

    // The name picks both images: "maps" needs home/maps.png and home/maps_over.png. Buttons are
    // 72 by 91, so columns 108 apart leave gaps of 36.
    void addApp(const std::string& app, Point topLeft, Action launch) {
        add<ImageButton>(Box{topLeft.x, topLeft.y, 72, 91},
                         ButtonOptions{.image = image("home/" + app + ".png"),
                                       .pressedImage = image("home/" + app + "_over.png"),
                                       .releaseAction = std::move(launch)});
    }
};

const RegisterScene<Home> registered{"scene.cellphone.home"};

}
}
