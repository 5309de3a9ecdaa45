/*
 * Serves two purposes, told apart by whether LaptopDisplayMode params were passed. With them it is
 * a cutscene: no HUD, no back button, taps ignored, and wake() lights the screen and moves on to
 * the puzzle. Without them the player can examine the body and use the laptop, whose picture and
 * reply depend on the puzzle and the level.
 */
#include "game/location/location_scene.h"
#include "game/particles/particles.h"
#include "scene/game/conference/laptop_display.h"

namespace nightfolio {
namespace {

const std::string folder = "assets/images/game/conference/expo/dead/";
constexpr const char* ledPuzzle = "conference.expo_room_led";
constexpr const char* level = "conference";
constexpr Box screenBox{129, 112, 157, 119};
constexpr double wakeTime = 1200, shownTime = 900;

/// Razadu where the blast left him, slumped over his own laptop, which is still running the game.
class ExpoRoomDead final : public LocationScene {
    using LocationScene::LocationScene;

    void onCreate() override {
        _isDisplay = params<LaptopDisplayMode>() != nullptr;
        addBackground(folder + "background.jpg");
        _sourceScreen = addHiddenPicture(folder + "the_source_laptop.png", screenBox);
        _crashScreen = addHiddenPicture(folder + "crash_zoom.png", screenBox);
        addRegion({330, 150, 190, 180}, [this] {
            if (_isDisplay) return;
            game.hud.showCaption({.text = "Rest in peace, Razadu Zidi. I never liked you, but nobody deserves this.",
                                  .time = usualCaptionTime});
        });
        // Reaches 70 below the screen picture, down to y 301, so taps just under the screen count
        // as well.
        addRegion({screenBox.x, screenBox.y, screenBox.width, screenBox.height + 70}, [this] { useLaptop(); });
        if (_isDisplay) return;
        // At most one picture shows: the crash once the level is finished, else the source once
        // the puzzle is finished, else neither.
        const bool isCrashed = game.innergame.hasFinishedLevel(level);
        _crashScreen->isVisible = isCrashed;
        _sourceScreen->isVisible = !isCrashed && game.puzzles.hasFinished(ledPuzzle);
        addBackButton("game.conference.expo_room");
    }

    void onWillEnter() override { game.particles.play("expo_clouds", *sceneLayer, {290, 360}); }

    bool showsHud() const override { return !_isDisplay; }

    void onEnter() override {
        if (_isDisplay) return wake();
        // && stops at the first false, so the event is triggered only while the crash screen
        // shows, and its result decides whether the caption is given. The || further down works
        // alike for the laugh, which is kept for an unfinished puzzle.
        if (_crashScreen->isVisible && game.events.trigger("conference.laptop.serpent")) {
            game.hud.showCaption("Three gems, and a serpent to feed. Where have I seen a serpent that eats fruit?");
            return;
        }
        if (game.puzzles.hasFinished(ledPuzzle) || !game.events.trigger("conference.laptop.skull_laugh")) return;
        game.stage.play(game.stage.skullLaughSound);
    }

    void wake() {
        // The screen lights up after 1.2 seconds and the scene leaves 0.9 later, 2.1 in all.
        timeline.after(wakeTime, [this] {
            game.stage.playSuccessSound();
            _sourceScreen->isVisible = true;
            timeline.after(shownTime, [this] { game.flow.gotoGameScene("game.conference.expo_room_led"); });
        });
    }

    void useLaptop() {
        if (_isDisplay) return;
        // The puzzle alone decides, so the level can be opened again after it has been finished.
        if (game.puzzles.hasFinished(ledPuzzle)) return game.flow.gotoInnerGame(level);
        game.hud.showCaption(
            {.text = "Another clue? I think I'll have to solve another crazy riddle before I can continue playing.",
             .time = usualCaptionTime});
    }

    bool _isDisplay = false;
    Ref<Picture> _sourceScreen;
    Ref<Picture> _crashScreen;
};

const RegisterScene<ExpoRoomDead> registered{"scene.game.conference.expo_room_dead"};

}
}
