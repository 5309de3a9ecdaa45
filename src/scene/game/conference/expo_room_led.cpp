/*
 * Runs a seven-cell puzzle in which a row of sprites mirrors a LedBoard and three buttons drive
 * it. A finished touch hands its button's colour to press, which changes the board first and then
 * has light copy the changed cells to the sprites. Solving it marks the puzzle finished and, after
 * a short delay, moves on to the next scene.
 */
#include "game/location/location_scene.h"
#include "scene/game/conference/laptop_display.h"
#include "scene/game/conference/led_board.h"

namespace nightfolio {
namespace {

const std::string folder = "assets/images/game/conference/expo_led/";
constexpr const char* puzzle = "conference.expo_room_led";
constexpr double wakeDelay = 600;
constexpr double ledSpacing = 62;
constexpr Point firstLed{99, 166};
constexpr double buttonSink = 6;

struct PanelButton {
    const char* image;
    double x;
    /// Nothing for the reset button.
    LedBoard::Cell colour;
};

constexpr PanelButton buttons[]{{"red_button.png", 124, LedBoard::red},
                                {"reset_button.png", 256, LedBoard::gap},
                                {"green_button.png", 388, LedBoard::green}};

/// The booth's sign panel, whose seven LEDs must trade places before Razadu's laptop wakes.
class ExpoRoomLed final : public LocationScene {
    using LocationScene::LocationScene;

    void onCreate() override {
        addBackground(folder + "bg.jpg");
        // A finished puzzle opens on the goal board: greens in cells 0 to 2, the gap in 3, reds in
        // 4 to 6.
        _board = LedBoard(game.puzzles.hasFinished(puzzle) ? LedBoard::goalBoard : LedBoard::startBoard);
        _leds.clear();
        for (int cell = 0; cell < LedBoard::cellCount; ++cell) {
            const auto led =
                add<Sprite>(SpriteSheet{folder + "leds.png", 61, 66},
                            std::vector<FrameSequence>{
                                {"turnOff", {1, 1}, 100, 2}, {"turnOn1", {1, 2}, 100, 2}, {"turnOn2", {1, 3}, 100, 2}});
            // Cell 0 is centred at x 99 and cell 6 at 99 + 6 * 62 = 471, all at y 166.
            led->centerAt(firstLed + Point{ledSpacing * cell, 0});
            _leds.push_back(led);
            light(cell);
        }
        for (const PanelButton& button : buttons) addButton(button);
        addBackButton("game.conference.expo_room");
    }

    void light(int cell) {
        const LedBoard::Cell colour = _board.cells()[cell];
        _leds[cell]->play(colour == LedBoard::red ? "turnOn1" : colour == LedBoard::green ? "turnOn2" : "turnOff");
    }

    void addButton(const PanelButton& button) {
        const Box box{button.x, 238, 56, 29};
        const auto picture = addPicture(folder + button.image, box);
        picture->onTouch([this, picture, box, colour = button.colour](const TouchEvent& event) {
            // The button keeps the finger that went down on it, so that it comes up wherever the finger is lifted.
            if (event.isDown()) picture->takeTouchFocus();
            picture->y = event.isOver() ? box.y : box.y + buttonSink;
            // The lift is tested in the picture's own coordinates, after the line above has raised
            // it again. Sliding off before lifting therefore cancels the press.
            if (event.isUp() && picture->covers(picture->toStage().inverse()(event.position))) press(colour);
            return true;
        });
    }

    void press(LedBoard::Cell colour) {
        if (game.puzzles.hasFinished(puzzle)) return;
        if (colour == LedBoard::gap) {
            _board.reset();
            for (int cell = 0; cell < LedBoard::cellCount; ++cell) light(cell);
            return;
        }
        // The board has already changed when light runs, so `to` takes the colour and `from` goes
        // dark. With no move open nothing is redrawn, but the sound below still plays.
        if (const auto move = _board.move(colour)) {
            light(move->to);
            light(move->from);
        }
        game.stage.play("assets/images/game/conference/expo_led/sounds/woosh.wav");
        if (!_board.isSolved()) return;
        game.stage.play("assets/images/game/conference/expo_led/sounds/doorsopen.mp3");
        // Finishing before the delay lets the check at the top of press turn away later touches,
        // so the scene change is scheduled only once.
        game.puzzles.finish(puzzle);
        game.hud.hide();
        timeline.after(wakeDelay, [this] {
            game.flow.gotoScene("game.conference.expo_room_dead", {.params = LaptopDisplayMode{}});
        });
    }

    LedBoard _board;
    std::vector<Ref<Sprite>> _leds;
};

const RegisterScene<ExpoRoomLed> registered{"scene.game.conference.expo_room_led"};

}
}
