/*
 * Holds a conversation that starts by itself on entry and can be started again by pressing the
 * man's picture. Both ways run through interview().
 */
#include "game/dialog/dialog_overlay.h"
#include "game/location/location_scene.h"

namespace nightfolio {
namespace {

/// Across the desk from Razadu.
class RivalsOfficeCloser final : public LocationScene {
    using LocationScene::LocationScene;

    void onCreate() override {
        addBackground("assets/images/game/rivals/office/closer/background.jpg");
        _razadu = addPicture("assets/images/game/rivals/office/closer/razadu.png", {256, 82, 178, 186},
                             [this] { interview(); });
        addBackButton("game.rivals.office");
    }

    void onEnter() override { interview(); }

    void interview() {
        // The dialog is handed the picture, so onCreate() has to fill _razadu before this runs.
        game.dialog.show({.scene = this, .name = "others.zidi_office", .objects = {_razadu}, .autoReturn = false});
    }

    Ref<Picture> _razadu;
};

const RegisterScene<RivalsOfficeCloser> registered{"scene.game.rivals.office_closer"};

}
}
