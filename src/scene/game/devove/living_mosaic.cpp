/*
 * Shows a mosaic behind a painting that slides from x 201 to 410 when a touch on it ends. The flag
 * devove.hessel.moved keeps the result, and Living reads it to place its small copy.
 */
#include "scene/game/devove/flat_scene.h"

namespace nightfolio {
namespace {

/// The Hessel painting, over the triceratops.
class LivingMosaic final : public FlatScene {
    using FlatScene::FlatScene;

    void onCreate() override {
        addBackground(art("living/mosaic/background.jpg"));
        addSlidingPicture({.file = art("living/mosaic/hessel_big.png"),
                           .box = {201, 0, 370, 360},
                           .movedTo = {410, 0},
                           .movedFlag = "devove.hessel.moved",
                           .sound = "assets/sounds/game/devove/sliding.mp3"});
        addBackButton("game.devove.living");
    }
};

const RegisterScene<LivingMosaic> registered{"scene.game.devove.living_mosaic"};

}
}
