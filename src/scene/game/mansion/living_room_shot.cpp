/*
 * Plays the three shots that follow a lost struggle and then offers a retry. The flash layer is
 * made with the background and the blood emitter just before entry, so both stand ready when
 * onEnter schedules the shots and the closing curtain. The shots share one emitter, while each
 * adds a flash picture of its own.
 */
#include "game/flow.h"
#include "game/particles/particles.h"
#include "game/ui/scene.h"
#include "game/ui/ui.h"
#include "lib/fontbox/text_box.h"

namespace nightfolio {
namespace {

const std::string folder = "assets/images/game/mansion/living_room/";

/// The struggle is lost: Voridu fires, and the player may try again.
class LivingRoomShot final : public Scene {
    using Scene::Scene;

    void onCreate() override {
        addBackground(folder + "voridu_shot.jpg");
        _lightGroup = add<DisplayGroup>();
    }

    void onWillEnter() override {
        loadSound("shot", "assets/sounds/game/mansion/shot.mp3");
        _blood = game.particles.createParticle("blood_splats", *sceneLayer, {290, 320});
    }

    void onEnter() override {
        game.hud.hide();
        // The delays all count from entry and do not add up: the last shot falls at 1300 ms, which
        // leaves 2200 ms before the curtain at 3500.
        shoot(200, {200, 100});
        shoot(800, {280, 200});
        shoot(1300, {360, 250});
        timeline.after(3500, [this] { showTryAgain(); });
    }

    void shoot(double delay, Point at) {
        timeline.after(delay, [this, at] {
            // The one emitter is turned, moved and scaled before it bursts, so that each burst
            // starts from its own place.
            _blood->rotation = game.random.integer(1, 360);
            _blood->moveTo(at);
            _blood->scale = 0.55 + game.random.real() * 0.5;
            _blood->burst();
            playSound("shot");
            // The flash stands at the muzzle whichever way the blood flies.
            const auto flash = _lightGroup->add<Picture>(folder + "shot_light.png", Box{256, 202, 37, 33});
            flash->alpha = 0.7;
            flash->blendMode = BlendMode::screen;
            // This runs on the game's clock and holds only the flash, not the scene.
            game.ui.timeline.after(150, [flash] { flash.remove(); });
        });
    }

    void showTryAgain() {
        const auto group = add<DisplayGroup>();
        group->alpha = 0;
        const auto curtain = group->add<Rect>(game.device.screen, black);
        curtain->onTouch([this](const TouchEvent& event) {
            // Only the release starts the retry, but the handler returns true for the press as
            // well.
            if (event.isUp()) game.flow.gotoGameScene("game.mansion.living_room");
            return true;
        });
        const Box& area = game.device.screen;
        group->insert(
            game.ui.newTextBox({"Normal", "TRY AGAIN", area.x, 180, area.width, 100, 28, white, TextAlign::center}));
        timeline.tween(group, {.alpha = 0.8, .time = 1000});
    }

    Ref<DisplayGroup> _lightGroup;
    Ref<ParticleEmitter> _blood;
};

const RegisterScene<LivingRoomShot> registered{"scene.game.mansion.living_room_shot"};

}
}
