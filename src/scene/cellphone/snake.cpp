/*
 * Runs the snake game on a timer and turns the outcome of each tick into drawing, sound,
 * achievements or a change of scene. The rules live in SnakeGame and the pictures in SnakeBoard;
 * this scene feeds taps to the former and has the latter redrawn after a tick. Entering the scene
 * starts a game, and after a crash a tap starts the next.
 */
#include "game/achievements/achievements.h"
#include "scene/cellphone/phone_scene.h"
#include "scene/cellphone/snake/snake_board.h"

namespace nightfolio {
namespace {

constexpr double tickTime = 300;
/// One fruit more than this earns the achievement.
constexpr int charmersFruits = 20;

/// The phone's snake game, which hides the way into the tracking sequence.
class Snake final : public PhoneScene {
    using PhoneScene::PhoneScene;

    SceneLayers layers() const override { return {}; }

    void onCreate() override {
        addBackground("assets/images/snake/backdrop.jpg")->onTouch([this](const TouchEvent& event) {
            if (event.isUp()) tap(event.position);
            return true;
        });
        addHomeButton();
        hideHUD();
    }

    void onEnter() override { start(); }

    void start() {
        // Read anew for each game, so a restart picks up a change in the story.
        const bool isInStoryWindow =
            game.innergame.hasFinishedLevel("conference") && !game.events.isTriggered("source.done");
        _rules.emplace(game.random.fork(), isInStoryWindow);
        _board.remove();
        _board = add<SnakeBoard>(_grid);
        _board->drawSnake(*_rules);
        _isSnakeKilled = false;
        _updateTimer = timeline.every(tickTime, [this] { updateSnake(); });
        hideHUD();
    }

    // After a crash the place of the tap doesn't matter.
    void tap(Point position) { _isSnakeKilled ? start() : _rules->steerTowards(_grid.toCells(position)); }

    void updateSnake() {
        const SnakeGame::Outcome outcome = _rules->tick();
        if (outcome == SnakeGame::Outcome::crashed) return crash();
        if (outcome == SnakeGame::Outcome::sourceActivated) return activateSource();
        // True from the 21st fruit on, and again for each fruit after it.
        if (outcome == SnakeGame::Outcome::ate && _rules->eatenCount() > charmersFruits) {
            game.achievements.unlock("achievementSnakeCharmer");
        }
        _board->drawSnake(*_rules);
    }

    void crash() {
        // The rules must not be ticked again after a crash, so the timer stops before anything
        // else.
        _updateTimer.cancel();
        _isSnakeKilled = true;
        _board->explodeSnake(*_rules, game.random);
        showHUD();
    }

    void activateSource() {
        _updateTimer.cancel();
        // The snake has not moved in this tick, but the eaten fruit is gone and must vanish from
        // the board.
        _board->drawSnake(*_rules);
        game.stage.playSuccessSound();
        game.events.trigger("snake.sourceDone");
        game.flow.gotoGameScene("cellphone.source");
    }

    const SnakeGrid _grid{game.device.screen};
    std::optional<SnakeGame> _rules;
    Ref<SnakeBoard> _board;
    Timer _updateTimer;
    bool _isSnakeKilled = false;
};

const RegisterScene<Snake> registered{"scene.cellphone.snake"};

}
}
