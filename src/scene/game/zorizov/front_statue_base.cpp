/*
 * Runs the letter-tracing puzzle and shows the phrase so far in a notebook. LetterGraph holds the
 * rules and the state of the attempt, while this scene draws each accepted letter and reacts to
 * the outcome. A tap goes through onLetterTap to trace, and then to onSuccess or onFailed. A
 * failed attempt is wiped and starts over, and a solved one is stored as a finished puzzle, which
 * the lock on the laptop also asks for.
 */
#include "game/achievements/achievements.h"
#include "game/instructions.h"
#include "game/location/location_scene.h"
#include "game/ui/ui.h"
#include "lib/fontbox/text_box.h"
#include "scene/game/zorizov/letter_graph.h"

namespace nightfolio {
namespace {

const std::string folder = "assets/images/game/zorizov/front/statue/base/";
constexpr const char* puzzle = "zorizov.statue";
constexpr Box notebookPage{120, 290, 116, 70};
constexpr double slideTime = 600;
constexpr double lineTime = 500;
constexpr double wipeTime = 800;
// The letters and lines are drawn in cyan, which these turn green and red.
constexpr double solvedHue = 290;
constexpr double failedHue = 170;

/// The killer's letters on the statue's base. The detective writes down the ones he traces.
class ZorizovStatueBase final : public LocationScene {
    using LocationScene::LocationScene;
    using Outcome = LetterGraph::Outcome;

    void onCreate() override {
        addBackground(folder + "background.jpg");
        _puzzleLayer = add<DisplayGroup>();
        addNotebook();
        // Comes after the layer and the notebook have been made, because it clears both.
        resetPuzzle();
        if (game.puzzles.hasFinished(puzzle)) {
            // A solved puzzle is rebuilt by replaying the solution, and gets no tap regions.
            for (const auto key : LetterGraph::solution) trace(key);
            turnHue(solvedHue);
        } else {
            // The callbacks outlive the loop, but node refers to an element of a static array,
            // which is still there when they run.
            for (const auto& node : LetterGraph::nodes) addRegion(node.touchArea(), [&] { onLetterTap(node.key); });
        }
        addBackButton("game.zorizov.front_statue");
    }

    void onEnter() override {
        for (const std::string sound : {"valid_letter", "invalid_letter", "pencil"})
            loadSound(sound, "assets/sounds/game/zorizov/" + sound + ".mp3");
        timeline.tween(_notebook, {.y = 0, .time = slideTime});
        if (game.puzzles.hasFinished(puzzle)) return;
        game.instructions.show(
            *this, {"Tap the letters with your fingers. Follow the lines and try to form a phrase that makes sense."});
    }

    void onExit() override { game.instructions.close(); }

    void addNotebook() {
        // The offset puts the page's top edge right at the bottom of the screen, from where
        // onEnter slides it up to 0. If the bottom were 360, the offset would be 70, and 290 + 70
        // = 360.
        _notebook = add<DisplayGroup>(Point{0, game.device.screen.bottom() - notebookPage.y});
        _notebook->add<Picture>(folder + "notebook.png", notebookPage);
        _phraseText = game.ui.newTextBox(
            {.set_name = "Cursive", .x = 140, .y = 310, .width = 150, .height = 100, .size = 13, .color = black});
        _notebook->insert(_phraseText);
    }

    void onLetterTap(LetterGraph::Key key) {
        // Taps are dropped while the newest line fades in, and after a failure until the wipe has
        // reset the attempt.
        if (_lineFade || _attempt.outcome() == Outcome::failed) return;
        // Also turns down taps after the solution, since both neighbours of its last letter, Y and
        // S2, are already on the path.
        if (!_attempt.canVisit(key)) {
            playSound("invalid_letter");
            return;
        }
        trace(key);
        playSound("valid_letter");
        if (_attempt.outcome() == Outcome::solved) onSuccess();
        if (_attempt.outcome() == Outcome::failed) onFailed();
    }

    void trace(LetterGraph::Key key) {
        // The line must be looked up before visit, which makes key the end of the path. The first
        // letter has no line. Drawing the line first also puts the letter on top of it.
        if (const auto* line = _attempt.lineTo(key)) {
            const auto picture = draw("lines/" + std::to_string(line->pictureNumber), line->picture);
            picture->alpha = 0;
            _lineFade = timeline.tween(picture, {.alpha = 1, .time = lineTime});
        }
        const auto& node = LetterGraph::nodes[key];
        draw("letters/" + std::string(node.name), node.picture);
        _attempt.visit(key);
        _phraseText->setText(_attempt.phrase());
    }

    Ref<Picture> draw(const std::string& name, const Box& box) {
        // Remembers the picture as well, so that turnHue can recolour the whole attempt.
        return _drawn.emplace_back(_puzzleLayer->add<Picture>(folder + name + ".png", box));
    }

    void turnHue(double angle) {
        for (const auto& picture : _drawn) picture->hueRotation = angle;
    }

    void onSuccess() {
        game.instructions.close();
        game.instructions.remove();
        game.stage.playSuccessSound();
        turnHue(solvedHue);
        game.achievements.unlock("achievementCryptographer");
        game.puzzles.finish(puzzle);
        game.hud.showCaption("What the hell is this supposed to mean?");
    }

    void onFailed() {
        turnHue(failedHue);
        game.hud.showCaption({.text = "Hmm, this doesn't make any sense", .callback = [this] { wipe(); }});
    }

    void wipe() {
        // The caption's callback can also run as the player leaves, when there is nothing to wipe.
        if (!isOnStage()) return;
        playSound("pencil");
        timeline.tween(_puzzleLayer, {.alpha = 0, .time = wipeTime, .onComplete = [this] { resetPuzzle(); }});
    }

    void resetPuzzle() {
        _attempt = {};
        _drawn.clear();
        _puzzleLayer->clearChildren();
        // The wipe faded the layer itself, so without this the next attempt would be invisible.
        _puzzleLayer->alpha = 1;
        _phraseText->setText("");
    }

    LetterGraph _attempt;
    Ref<DisplayGroup> _puzzleLayer;
    std::vector<Ref<Picture>> _drawn;
    Ref<DisplayGroup> _notebook;
    Ref<TextBox> _phraseText;
    Tween _lineFade;
};

const RegisterScene<ZorizovStatueBase> registered{"scene.game.zorizov.front_statue_base"};

}
}
