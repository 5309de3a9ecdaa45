#include "scene/game/devove/flat_scene.h"

namespace nightfolio {
namespace {

/// The middle room from its doorway: the bedroom's door on the left, the tables on the right.
class LivingDoorway final : public FlatScene {
    using FlatScene::FlatScene;

    void onCreate() override {
        addMiddleRoom();
        addPressRegion({86, 0, 110, 360}, goWithSound(game.stage.doorSound, "game.devove.bedroom"));
        addPressRegion({226, 0, 250, 360}, go("game.devove.tables_mosaic"));
        addBackButton("game.devove.living");
    }
};

const RegisterScene<LivingDoorway> registered{"scene.game.devove.living_doorway"};

}
}
