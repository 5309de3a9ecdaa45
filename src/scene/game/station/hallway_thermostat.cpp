/*
 * Runs a panel where a colour code frees a slider, and the slider turns the heat up. Presses go to
 * ColourLock, which judges them, and showLights() redraws the buttons from its state. The finished
 * puzzle and the heat event outlast the visit, while a half-entered code does not. The door scene
 * then acts on the heat event.
 */
#include "game/ui/ui.h"
#include "lib/fontbox/text_box.h"
#include "scene/game/station/colour_lock.h"
#include "scene/game/station/station.h"

namespace nightfolio {
namespace {

using namespace station;

struct ColourButton {
    char letter;
    const char* colour;
    // The buttons are 33 wide and 36 apart, so the first ends at 207 and the next starts at 210.
    double x;
};
// Blue is drawn cyan, as on the panel.
constexpr ColourButton colourButtons[]{
    {'r', "red", 174}, {'b', "cyan", 210}, {'y', "yellow", 246}, {'g', "green", 282}};

/// The thermostat by Zevedo's door: four colours in the right order unlock its slider.
class StationThermostat final : public LocationScene {
    using LocationScene::LocationScene;

    void onCreate() override {
        const std::string buttons = thermostatFolder + "buttons/";
        addBackground(thermostatFolder + "thermostat_big.jpg");
        for (const ColourButton& button : colourButtons) {
            const Box box{button.x, 167, 33, 33};
            // Creates the entry for this letter. Both pictures share one box, and showLights()
            // shows one of them at a time.
            Lights& lights = _lights[button.letter];
            lights.lit = addHiddenPicture(buttons + button.colour + "2.png", box);
            // Capturing the button by reference is fine here, since it refers to the constant
            // array and not to a copy made by the loop.
            lights.normal =
                addPicture(buttons + button.colour + ".png", box, [this, &button] { press(button.letter); });
        }
        const bool isHot = game.events.isTriggered(heatEvent);
        _systemButton = addPicture(sliderFile, {isHot ? 347.0 : 334.0, 219, 20, 12});
        addRegion({324, 210, 50, 30}, [this] { pushSlider(); });
        _tempTextBox = addToScene(
            game.ui.newTextBox({"Standard", isHot ? "84 F" : "72 F", 230, 124, 100, 50, 18, black, TextAlign::left}));
        addRegion({322, 118, 40, 40}, [this] {
            constexpr double answerTime = 350;
            playSound("button");
            timeline.after(answerTime, [this] { game.hud.showCaption("Nothing happened."); });
        });
        addCaptions({{{276, 206, 40, 40}, "It doesn't move."}});
        // Until that event, a remark covers x 150 to 386 and y 96 to 256, which takes in the
        // buttons, the display and the slider. It is added after them.
        if (!game.events.isTriggered(zevedoHeardEvent)) {
            addCaptions(
                {{{150, 96, 236, 160}, "I should go talk to Detective Deviro first. He might have some leads."}});
        }
        addBackButton("game.station.hallway_door");
    }

    void onWillEnter() override {
        loadSound("button", "assets/sounds/game/office/single_key.mp3");
        loadSound("error", "assets/sounds/game/errorbeep.mp3");
    }

    void onEnter() override {
        // Drops an unfinished attempt from an earlier visit before the lights are drawn.
        _lock.reset();
        showLights();
    }

    // The code is judged at the fourth colour. Pressing r, y, g, b opens the lock, while r, b, y,
    // g counts three times and is wrong at the last.
    void press(char letter) {
        const ColourLock::Press result = _lock.press(letter);
        if (result == ColourLock::Press::ignored) return;
        playSound("button");
        showLights();
        if (result == ColourLock::Press::opened) {
            game.stage.playSuccessSound();
            game.puzzles.finish(thermostatPuzzle);
        } else if (result == ColourLock::Press::wrong) {
            constexpr double resetTime = 300;
            playSound("error");
            // All four lights stay on for a moment before they go out. Presses in between are
            // ignored, because each letter is already in the attempt.
            timeline.after(resetTime, [this] {
                _lock.reset();
                showLights();
            });
        }
    }

    /// A lit button is hidden under its light, and so takes no touches.
    void showLights() {
        // A solved panel stays fully lit even though onEnter() has emptied the lock.
        const bool isOpen = game.puzzles.hasFinished(thermostatPuzzle);
        for (auto& [letter, lights] : _lights) {
            const bool isLit = isOpen || _lock.isPressed(letter);
            lights.lit->isVisible = isLit;
            lights.normal->isVisible = !isLit;
        }
    }

    void pushSlider() {
        // The heat goes up once and cannot be turned down. Before that, the slider waits for the
        // finished puzzle.
        if (game.events.isTriggered(heatEvent) || !game.puzzles.hasFinished(thermostatPuzzle)) {
            game.hud.showCaption(game.events.isTriggered(heatEvent) ? "It won't move any more"
                                                                    : "It seems like it's locked by something.");
            return;
        }
        game.events.trigger(heatEvent);
        // onCreate() placed the slider and the text for the old state, so both are changed by
        // hand. The values have to match the ones used there.
        _systemButton->x = 347;
        _tempTextBox->setText("84 F");
    }

    struct Lights {
        Ref<Picture> normal;
        Ref<Picture> lit;
    };
    std::map<char, Lights> _lights;
    ColourLock _lock;
    Ref<Picture> _systemButton;
    Ref<TextBox> _tempTextBox;
};

const RegisterScene<StationThermostat> registered{"scene.game.station.hallway_thermostat"};

}
}
