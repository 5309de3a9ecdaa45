/*
 * Shows one caption over the reception's own background, with a way back to the reception.
 */
#include "game/location/location_scene.h"

namespace nightfolio {
namespace {

/// The secretary's desk, unattended. No other scene leads here.
class RivalsReceptionDesk final : public LocationScene {
    using LocationScene::LocationScene;

    void onCreate() override {
        addBackground("assets/images/game/rivals/reception/background.jpg");
        // The same box as the secretary's region in the reception, so the two should move together
        // if the background changes.
        addCaptions({{{88, 196, 190, 132}, "A bell, an orchid and a bowl of mints. Somebody has counted the mints."}});
        addBackButton("game.rivals.reception");
    }
};

const RegisterScene<RivalsReceptionDesk> registered{"scene.game.rivals.reception_desk"};

}
}
