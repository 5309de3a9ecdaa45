/*
 * Tells a story picture by picture: fade in, dialog, fade out, next. The saved flags drive the
 * loop, as each round looks for the first passage not yet seen, so an interrupted intro goes on
 * where it stopped. With none left, it opens the game scene for the level it was given.
 */
#include "game/flow.h"
#include "game/ui/ui.h"
#include "innergame/screen.h"

namespace nightfolio::innergame {
namespace {

constexpr double fadeTime = 3000;

struct Passage {
    std::string name;
    // A pointer to member lets the same code read and set a different flag for each passage.
    bool InnerGameProgress::*isSeen;
};

// The order matters, because the first unseen entry is shown next. The last one uses the flag for
// the whole intro, so that is set only when its dialog ends.
const std::array<Passage, 3> passages{{{"introP1", &InnerGameProgress::introP1},
                                       {"introP2", &InnerGameProgress::introP2},
                                       {"introP3", &InnerGameProgress::intro}}};

/// The legend of the Source in three pictures, told once before the first map.
class Intro final : public InnerGameScreen {
    using InnerGameScreen::InnerGameScreen;

    void onCreate() override {
        _level = levelOfParams();
        addToScene(game.ui.newRectFullScreen(black));
        dialogs.load("intro");
        restartMusic("assets/music/innergame/Relent.mp3");
    }

    void onEnter() override { showNextPicture(); }
    void onExit() override { game.stage.stopBackgroundMusic(Stage::musicFadeTime); }

    void showNextPicture() {
        const auto isSeen = [this](const Passage& each) { return game.record().innergame.*each.isSeen; };
        const auto* next = std::ranges::find_if_not(passages, isSeen);
        if (next == passages.end()) {
            // The last fade can end after the scene was left, and then must not change scenes.
            if (isOnStage()) game.flow.gotoScene("innergame.game", {.params = InnerGameParams{_level}});
            return;
        }
        const auto picture = addBackground("assets/images/innergame/intro/" + next->name + ".png");
        picture->alpha = 0;
        timeline.tween(picture, {.alpha = 1, .time = fadeTime, .onComplete = [=, this] { dialogs.show(next->name); }});
        dialogs.afterDialog(next->name, [=, this] {
            // Set before the fade out, since showNextPicture() would otherwise find this passage
            // again.
            game.edit().innergame.*next->isSeen = true;
            fadeoutScreen(picture);
        });
    }

    void fadeoutScreen(const Ref<Picture>& picture) {
        timeline.tween(picture, {.alpha = 0, .time = fadeTime, .onComplete = [=, this] {
                                     picture.remove();
                                     showNextPicture();
                                 }});
    }

    std::string _level;
};

const RegisterScene<Intro> registered{"scene.innergame.intro"};

}
}
