/*
 * Shows the opened safe, with a key to take and a ring that only draws a remark. showRingCaption
 * serves both the first visit and every touch on the ring. Having picked up StudioKey is one of
 * the conditions for Zorev's call in Living.
 */
#include "scene/game/devove/flat_scene.h"

namespace nightfolio {
namespace {

/// Inside the safe: a ring, and the key to the music studio.
class LivingSafeDone final : public FlatScene {
    using FlatScene::FlatScene;

    void onCreate() override {
        addBackground(art("living/tv/safe/safe_inside.jpg"));
        addRegion({196, 228, 72, 72}, [this] { showRingCaption(); });
        addItem("StudioKey", art("living/tv/safe/key.png"), {298, 228, 108, 80});
        addBackButton(go("game.devove.living_tv"));
    }

    void onEnter() override {
        if (isFirstVisit()) showRingCaption();
    }

    void showRingCaption() {
        game.hud.showCaption({.text = "That ring looks just like the king's ring in the game. Pixels don't usually "
                                      "follow me home.",
                              .filterTouch = true});
    }
};

const RegisterScene<LivingSafeDone> registered{"scene.game.devove.living_safe_done"};

}
}
