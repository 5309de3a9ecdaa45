/*
 * Drives a puzzle in which tapping one ring of a picture sets the rings turning. A tap locks the
 * input, lets RingPuzzle work out the new angles, tweens the pictures to them and checks the
 * result when the turn is over. An unsolved result unlocks the rings for the next tap. A solved
 * one keeps them locked, records the progress and leaves for the map after a pause.
 */
#include "innergame/minigames/progress.h"
#include "innergame/minigames/riddle.h"
#include "innergame/minigames/ring_puzzle.h"
#include "innergame/screen.h"

namespace nightfolio::innergame {
namespace {

const std::string folder = "assets/images/innergame/circles/";
constexpr const char* puzzle = "innergame.circles";
constexpr double turnTime = 500;

/// The seal at the foot of the statue: one picture, cut into rings by four masks.
class Circles final : public MinigameScreen {
    using MinigameScreen::MinigameScreen;

    void onCreate() override {
        addBackground(folder + "background.png");
        playTheme();
        _rules = {};
        _isLocked = true;
        for (int ring = 0; ring < RingPuzzle::ringCount; ++ring) addRing(ring);
        _indicator = add<Sprite>(
            SpriteSheet{folder + "selection.png", 60, 136},
            std::vector<FrameSequence>{{"error", {1, 2, 1, 2}, 1000, 1}, {"good", {1, 3, 1, 3, 1}, 1000, 1}});
        _indicator->centerAt({285, 103});
        _indicator->alpha = 0.5;
        addCloseButton("studio", "castletown");
    }

    void onEnter() override {
        // Taps are ignored from creation up to this point, and for good if the puzzle was finished
        // on an earlier visit.
        _isLocked = game.puzzles.hasFinished(puzzle);
        if (!_isLocked) game.hud.showCaptionChain({.chain = ringVerses(), .filterTouch = true});
    }

    void addRing(int ring) {
        const auto picture = _rings[ring] =
            addPicture(folder + "circle.png", Box::around({285, 185}, 300, 300), [this, ring] { turn(ring); });
        picture->anchorInPlace({0.5, 0.5});
        picture->setMask({folder + "Masks-0" + std::to_string(ring + 1) + ".png"});
        // The ring pictures share one image and one box, so hit testing has to follow the mask for
        // a tap to reach the ring under the finger.
        picture->hitTestMasked = true;
        picture->rotation = _rules.rotation(ring);
    }

    void turn(int tapped) {
        if (_isLocked) return;
        _isLocked = true;
        _rules.turn(tapped);
        // RingPuzzle decides which rings a tap moves, so each one is sent to its current angle,
        // moved or not.
        for (int ring = 0; ring < RingPuzzle::ringCount; ++ring)
            timeline.tween(_rings[ring], {.rotation = _rules.rotation(ring), .time = turnTime});
        game.stage.play("assets/sounds/innergame/move.mp3");
        // Waits exactly as long as the tweens; the lock holds meanwhile, so two turns cannot
        // overlap.
        timeline.after(turnTime, [this] { check(); });
    }

    void check() {
        _isLocked = _rules.isSolved();
        _indicator->play(_rules.isSolved() ? "good" : "error");
        if (!_rules.isSolved()) return;
        game.edit<MinigameProgress>().circlesCompleted = true;
        game.puzzles.finish(puzzle);
        game.stage.play("assets/sounds/game/success.mp3");
        timeline.after(2000, [this] { returnToMap("studio", "castletown"); });
    }

    RingPuzzle _rules;
    std::array<Ref<Picture>, RingPuzzle::ringCount> _rings;
    Ref<Sprite> _indicator;
    bool _isLocked = true;
};

const RegisterScene<Circles> registered{"scene.innergame.circles"};

}
}
