/*
 * Shows Zevedo up close and opens his dialog over the scene at each entry, handing it the scene
 * and his picture. That picture is made in onCreate, which must therefore come first, and onExit
 * closes the dialog so that it does not outlast the scene.
 */
#include "game/dialog/dialog_overlay.h"
#include "game/location/location_scene.h"

namespace nightfolio {
namespace {

/// Across the desk from Zevedo.
class StationZevedo final : public LocationScene {
    using LocationScene::LocationScene;

    void onCreate() override {
        addBackground("assets/images/game/station/office/closer/background.jpg");
        _zevedo = addPicture("assets/images/game/station/office/closer/zevedo.png", {150, 36, 276, 256});
        addBackButton("game.station.office");
    }

    void onEnter() override {
        game.dialog.show({.scene = this, .name = "zevedo.station", .objects = {_zevedo}, .autoReturn = false});
    }

    void onExit() override { game.dialog.close(); }

    Ref<Picture> _zevedo;
};

const RegisterScene<StationZevedo> registered{"scene.game.station.office_zevedo"};

}
}
