#include "game/location/location_scene.h"

namespace nightfolio {
namespace {

/// The sideboard's drawer, shut.
class MansionDiningCabinet final : public LocationScene {
    using LocationScene::LocationScene;

    void onCreate() override {
        addBackground("assets/images/game/mansion/dining/cabinet/closed_drawer.jpg");
        // The stage keeps the clip, so the drawer is still heard sliding once the open drawer shows.
        addRegion({150, 150, 270, 110},
                  goWithSound("assets/sounds/game/office/drawer_open.mp3", "game.mansion.dining_cabinet_open"));
        addBackButton("game.mansion.dining");
    }
};

const RegisterScene<MansionDiningCabinet> registered{"scene.game.mansion.dining_cabinet"};

}
}
