#include "scene/game/devove/flat_scene.h"

namespace nightfolio {
namespace {

/// The TV, and the wall safe behind it.
class LivingTv final : public FlatScene {
    using FlatScene::FlatScene;

    void onCreate() override {
        addBackground(art("living/tv/background.jpg"));
        if (game.puzzles.hasFinished("devove.safe")) {
            addPicture(art("living/tv/open_safe.jpg"), {138, 148, 256, 170}, go("game.devove.living_safe_done"));
        } else {
            addRegion({180, 162, 210, 140}, go("game.devove.living_safe"));
        }
        // While it is down it covers the safe wholly, and keeps every touch from it.
        addSlidingPicture({.file = art("living/tv/tv.png"),
                           .box = {65, 84, 441, 251},
                           .movedTo = {65, -80},
                           .movedFlag = "devove.tv.moved",
                           .sound = "assets/sounds/game/devove/sliding_metal.mp3",
                           .time = 1700});
        addBackButton(go("game.devove.living"));
    }
};

const RegisterScene<LivingTv> registered{"scene.game.devove.living_tv"};

}
}
