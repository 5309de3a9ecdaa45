#include "scene/game/devove/flat_scene.h"

namespace nightfolio {
namespace {

/// The middle room's tables. No other scene leads here.
class Tables final : public FlatScene {
    using FlatScene::FlatScene;

    void onCreate() override {
        addMiddleRoom();
        addRegion({284, 66, 156, 120}, go("game.devove.tables_mosaic"));
        addBackButton("game.devove.living_doorway");
    }
};

const RegisterScene<Tables> registered{"scene.game.devove.tables"};

}
}
