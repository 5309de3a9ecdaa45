/*
 * Plays the closing talk by the river as a chain in which each stage starts the next: the
 * background fades in, `talk` shows the captions, `flicker` makes the figure blink, and `leave`
 * moves on to the skull scene. The stages are linked by callbacks and a timer, so a stage that
 * didn't finish would hold up the rest.
 */
#include "game/location/location_scene.h"

namespace nightfolio {
namespace {

std::vector<CaptionOptions> lastTalk() {
    return {
        {"Two weeks without a doctor, and you've got color in your face. How does it feel, Sergeant?", "zorev"},
        {"Quiet. I wake up in the bed I went to sleep in. There's one man in the mirror, and he answers to John Dore.",
         "divavo"},
        {"Voridu kept my life in a filing cabinet and read me the pages that suited him. Now I get it back a sheet at "
         "a "
         "time.",
         "divavo"},
        {"The war. The game. A girl I couldn't carry far enough. Some mornings I almost have her face.", "divavo"},
        {"Don't strain. I'm sure she knows you tried. Anyway, look at the resume: one war hero, with the medal to "
         "prove "
         "it.",
         "zorev"},
        {"One programmer, whose cancelled game is now the most famous in the world. One private eye, who found "
         "himself.",
         "zorev"},
        {"And your lawyer says Davad's old shares are yours. You own a big slice of Doz Eroz. The doctor made you "
         "rich.",
         "zorev"},
        {"Six people died to put that price up. I can't buy a coffee with it yet without counting them.", "divavo"},
        {"Then spend it on something they'd have liked. Go and enjoy your life, John. I'll be around. I always am.",
         "zorev"},
    };
}

/// By the river with Zorev, who is not quite there.
class Epilogue final : public LocationScene {
    using LocationScene::LocationScene;

    bool showsHud() const override { return false; }

    void onCreate() override {
        _background = addBackground("assets/images/game/epilogue/background.jpg");
        // Starts transparent for the fade in `onEnter`; the figure added next is opaque from the
        // start.
        _background->alpha = 0;
        _zorev = addPicture("assets/images/game/epilogue/zorev_talking.png", {301, 136, 72, 125});
    }

    void onEnter() override {
        game.stage.setBackgroundMusic("assets/music/peace_of_mind.mp3");
        game.stage.playAmbience("assets/music/river.mp3");
        game.stage.setChannelVolume(Stage::AmbienceMusicChannel, 0.3f);
        timeline.tween(_background, {.alpha = 1, .time = 800, .onComplete = [this] { talk(); }});
    }

    // The lowered volume was set on the channel, so it is put back to 1 for whatever plays there
    // after this scene.
    void onDidExit() override { game.stage.setChannelVolume(Stage::AmbienceMusicChannel, 1); }

    void talk() {
        game.hud.showCaptionChain({.chain = lastTalk(), .callback = [this] { flicker(); }});
    }

    void flicker() {
        constexpr int changes = 14;
        constexpr double pause = 25, changeTime = 80, period = pause + changeTime;
        for (int change = 0; change < changes; ++change) {
            // All the changes are queued at once and told apart by their delays. Change 0 fades
            // out from 25 to 105, change 1 fades back in from 130 to 210, and so on every 105. An
            // even number of changes leaves the figure visible, since the last one, 13, goes to
            // alpha 1.
            timeline.tween(_zorev, {.alpha = change % 2, .time = changeTime, .delay = change * period + pause});
        }
        // The flicker takes 14 * 105 = 1470, so the scene is left at 2970, after a still moment of
        // 1500.
        timeline.after(changes * period + 1500, [this] { leave(); });
    }

    void leave() {
        game.events.trigger("game.epilogue");
        game.stage.stopBackgroundMusic(800);
        game.stage.clearAmbience();
        game.flow.gotoGameScene("game.epilogue_skull", Effect::fade, 5000);
    }

    Ref<Picture> _background;
    Ref<Picture> _zorev;
};

const RegisterScene<Epilogue> registered{"scene.game.epilogue"};

}
}
