/*
 * Shows a level's title picture with a play button until the level is finished, and after that a
 * glitch that ends on a still picture. What onCreate builds steers onEnter: _glitch is set only
 * for a finished level whose cover has not been marked as seen. When that animation completes,
 * crash() lays down the still, marks the cover and shows a caption. Later visits go straight to
 * the still.
 */
#include "game/flow.h"
#include "innergame/screen.h"
#include "lib/movieclip.h"

namespace nightfolio::innergame {
namespace {

constexpr double glitchTime = 800;
const std::string glitchFolder = "assets/images/innergame/glitch/";
// Maps a level to its last glitch picture. For "office" the frames are glitch1, glitch2 and
// word.jpg, so word.jpg is what stays on the screen; a level not listed ends on glitch2.
const std::map<std::string, std::string> clues{
    {"office", "word.jpg"}, {"devove", "code.jpg"}, {"conference", "diamonds.jpg"}};

/// A level's title screen. Once the level is finished the game has crashed, and may have left a clue on the screen.
class Cover final : public InnerGameScreen {
    using InnerGameScreen::InnerGameScreen;

    void onCreate() override {
        _level = levelOfParams();
        if (!game.innergame.hasFinishedLevel(_level)) return addTitle();
        if (game.innergame.hasSeenCover(_level)) {
            addBackground(glitchFrames().back().name);
            return;
        }
        if (game.innergame.isCurrentLevel(_level)) game.edit().innergame.scene.reset();
        const Box& canvas = Device::canvas;
        _glitch = add<FrameAnimation>(glitchFrames(), canvas.center(), canvas.width, canvas.height);
    }

    void onEnter() override {
        if (!game.innergame.hasFinishedLevel(_level)) restartMusic("assets/music/innergame/AgnusDeiX.mp3");
        // Empty for the title and for a cover already seen, so neither plays the glitch.
        if (!_glitch) return;
        game.stage.play("assets/sounds/innergame/glitch.mp3");
        _glitch->play({.loop = 1, .remove = true, .time = glitchTime, .onComplete = [this] { crash(); }});
    }

    void onExit() override { _glitch.remove(); }

    void addTitle() {
        addPicture("assets/images/innergame/cover.jpg", {43, 32, 484, 308});
        add<ImageButton>(Box{221, 274, 129, 35}, ButtonOptions{.image = "assets/images/innergame/play.png",
                                                               .pressedImage = "assets/images/innergame/play_over.png",
                                                               .releaseAction = [this] { play(); }});
    }

    void play() {
        // The intro flag is set by the legend's last passage, so an intro broken off earlier is
        // entered again from here.
        game.flow.gotoScene(game.record().innergame.intro ? "innergame.game" : "innergame.intro",
                            {.params = InnerGameParams{_level}});
    }

    void crash() {
        // The animation removes itself when it ends, so its last frame is put up as a background
        // to keep the picture in view.
        addBackground(glitchFrames().back().name);
        // If the player has already left, the cover stays unmarked and the glitch plays again next
        // time.
        if (!isOnStage()) return;
        game.innergame.onCoverSeen(_level);
        // The serpent's clue needs the phone, which nothing on this screen names.
        game.hud.showCaption(_level == "conference"
                                 ? "That's perfect! The game has crashed! A hungry serpent... I carry one of those "
                                   "around in my phone."
                                 : "That's perfect! The game has crashed!");
    }

    std::vector<AnimationFrame> glitchFrames() const {
        std::vector<AnimationFrame> frames{{glitchFolder + "glitch1.jpg"}, {glitchFolder + "glitch2.jpg"}};
        // The clue has to come last, because the still picture is taken from the back of this
        // list.
        if (clues.contains(_level)) frames.push_back({glitchFolder + clues.at(_level)});
        return frames;
    }

    std::string _level;
    Ref<FrameAnimation> _glitch;
};

const RegisterScene<Cover> registered{"scene.innergame.cover"};

}
}
