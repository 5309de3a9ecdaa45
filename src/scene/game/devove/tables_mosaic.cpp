/*
 * Shows a mosaic behind a painting that slides from x 200 to 342 when a touch on it ends. Both
 * Living and the shared middle room read devove.marrick.moved to draw their smaller copies in the
 * matching place.
 */
#include "scene/game/devove/flat_scene.h"

namespace nightfolio {
namespace {

/// The Marrick painting, over the brachiosaur.
class TablesMosaic final : public FlatScene {
    using FlatScene::FlatScene;

    void onCreate() override {
        addBackground(art("tables/mosaic/background.jpg"));
        addSlidingPicture({.file = art("tables/mosaic/marrick_zoom.png"),
                           .box = {200, 26, 225, 286},
                           .movedTo = {342, 26},
                           .movedFlag = "devove.marrick.moved",
                           .sound = "assets/sounds/game/devove/sliding2.mp3"});
        addBackButton("game.devove.living_doorway");
    }
};

const RegisterScene<TablesMosaic> registered{"scene.game.devove.tables_mosaic"};

}
}
