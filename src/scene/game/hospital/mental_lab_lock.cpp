/*
 * Turns finger movement around a dial into numbers and checks them against a fixed sequence. The
 * scene's touch handler writes the number under the mark into the lock's current field, and the
 * middle button asks the lock to judge it. When the last number fits, the puzzle is marked
 * finished and, after a short delay, the open locker is shown. Each entry to the scene starts the
 * dial and the sequence afresh.
 */
#include <array>
#include <cmath>

#include "game/instructions.h"
#include "game/ui/ui.h"
#include "scene/game/hospital/ward_scene.h"

namespace nightfolio {
namespace {

/// The locker's dial: a hundred numbers, four of which open it in order.
class DialCombination {
public:
    /// Plutonium, rhenium, lithium, einsteinium: "Pu Re Li Es".
    static constexpr std::array<int, 4> combination{94, 75, 3, 99};
    static constexpr int numbers = 100;
    static constexpr double step = 360.0 / numbers;

    enum class Press { wrong, right, opened };

    void reset() {
        current = 0;
        _entered = 0;
        _isOpen = false;
    }

    /// The number under the top mark when the dial stands at that rotation.
    static int numberAt(double rotation) {
        // The number rises as the rotation falls: 21.6 degrees leaves 338.4, which is 94 steps of
        // 3.6. Rotation 0 gives 360, or 100 steps, and the final remainder brings that back to 0.
        const double turned = 360 - std::fmod(std::fmod(rotation, 360) + 360, 360);
        return static_cast<int>(std::floor(turned / step + 0.5)) % numbers;
    }
    // Undoes numberAt up to a full turn: 94 gives 21.6, and 0 gives 360, which looks the same as
    // 0.
    static double rotationOf(int number) { return 360 - step * number; }

    /// A wrong number throws away all that was entered, itself included.
    Press press() {
        // Once open, _entered equals the size of the combination, so this return also keeps the
        // lookup below within the array.
        if (_isOpen) return Press::opened;
        if (current != combination[_entered]) {
            // After 94, 75, a second 94 is wrong and clears the count. It doesn't serve as a new
            // first number, so 94 must be pressed again.
            _entered = 0;
            return Press::wrong;
        }
        if (++_entered < static_cast<int>(combination.size())) return Press::right;
        _isOpen = true;
        return Press::opened;
    }
    bool isOpen() const { return _isOpen; }

    // Written by the scene while the ring turns and read by press, so it must agree with the
    // dial's rotation.
    int current = 0;

private:
    int _entered = 0;
    bool _isOpen = false;
};

double angleOf(Point offset) {
    constexpr double degrees = 180 / 3.14159265358979323846;
    return std::atan2(offset.y, offset.x) * degrees;
}

// Brings an angle into 0 up to 360. The remainder keeps the sign of its input, hence the added
// turn: -90 becomes 270.
double wrapped(double angle) {
    return std::fmod(std::fmod(angle, 360) + 360, 360);
}

/// The dial lock, close up. The ring turns with the finger, one click a number; the middle button enters a number.
class MentalLabLock final : public WardScene {
    using WardScene::WardScene;

    static constexpr const char* folder = "assets/images/game/hospital/mental/lab/lock/";
    static constexpr Point center{285, 178};
    static constexpr double dialSize = 153;

    void onCreate() override {
        const std::string art = folder;
        addBackground(art + "locker_lock_bg.jpg");
        _dial = addPicture(art + "locker.png", Box::around(center, dialSize, dialSize));
        _dial->anchorInPlace({0.5, 0.5});
        _dial->setMask({art + "masklock.png"});
        _dial->hitTestMasked = true;
        _dial->onTouch([this](const TouchEvent& event) { return turn(event); });
        // The same art in the same box as the ring, cut by another mask, so the middle can stay
        // still while the ring rotates.
        _button = addPicture(art + "locker.png", Box::around(center, dialSize, dialSize));
        _button->setMask({art + "maskbutton.png"});
        _button->hitTestMasked = true;
        _button->onTouch([this](const TouchEvent& event) { return push(event); });
        _buttonUp = addPicture(art + "button.png", Box::around(center, 69, 76));
        // Five shorter and 2.5 lower than the raised button, so both end at y 216 and only the top
        // edge sinks.
        _buttonDown = addHiddenPicture(art + "button_over.png", Box::around(center + Point{0, 2.5}, 69, 71));
        addBackButton("game.hospital.mental_lab_lockers");
        if (!game.puzzles.hasFinished("mental.lock"))
            game.instructions.show(
                *this, {"Rotate the lock to select a number, press the middle button to enter it as input."});
    }

    void onWillEnter() override {
        WardScene::onWillEnter();
        loadSound("button_click", "assets/sounds/game/office/single_key.mp3");
        loadSound("safe_click", "assets/sounds/game/hospital/safe_click.mp3");
    }

    void onEnter() override {
        // The lock's number and the dial's rotation go back to zero together; otherwise the first
        // press would judge a number the dial doesn't show.
        _lock.reset();
        _dial->rotation = 0;
    }

    void onExit() override { closeInstructions(); }

    void closeInstructions() {
        game.instructions.close();
        game.instructions.remove();
    }

    // Taken from the button, which shares the dial's box but never turns.
    Point dialCenter() const { return _button->stageBounds().center(); }

    bool turn(const TouchEvent& event) {
        const double angle = angleOf(event.position - dialCenter());
        if (event.isDown()) {
            _dial->takeTouchFocus();
            // Keeps rotation minus finger angle, so adding a later angle gives the new rotation.
            // Gripping at 90 with the dial at 0 stores 270; moving to 97.2 gives 367.2, a turn of
            // 7.2, and number 98.
            _grip = wrapped(wrapped(-angle) + _dial->rotation);
        } else if (event.isMove()) {
            const int number = DialCombination::numberAt(wrapped(angle) + _grip);
            // The dial snaps to whole numbers, but _grip stays as it was at the touch, so rounding
            // doesn't add up during a drag.
            if (number != _lock.current) {
                playSound("safe_click");
                _lock.current = number;
                _dial->rotation = DialCombination::rotationOf(number);
            }
        }
        return true;
    }

    bool push(const TouchEvent& event) {
        if (event.isDown()) {
            _button->takeTouchFocus();
            _buttonDown->isVisible = true;
            _buttonUp->isVisible = false;
        } else if (event.isOver()) {
            _buttonDown->isVisible = false;
            _buttonUp->isVisible = true;
            // A touch that is over without being an up restores the raised picture but enters
            // nothing.
            if (event.isUp()) enter();
        }
        return true;
    }

    void enter() {
        constexpr double openingDelay = 400;
        // An open lock answers every press with opened, so without this a tap during the delay
        // would finish the puzzle and schedule the change of scene again.
        if (_lock.isOpen()) return;
        playSound("button_click");
        if (_lock.press() != DialCombination::Press::opened) return;
        closeInstructions();
        // Recorded before the delay, so the puzzle counts as solved even if the callback hasn't
        // run yet.
        game.puzzles.finish("mental.lock");
        timeline.after(openingDelay, [this] {
            game.stage.play(lockerOpenSound);
            game.flow.gotoGameScene("game.hospital.mental_lab_locker_open");
        });
    }

    DialCombination _lock;
    double _grip = 0;
    Ref<Picture> _dial;
    Ref<Picture> _button;
    Ref<Picture> _buttonUp;
    Ref<Picture> _buttonDown;
};

const RegisterScene<MentalLabLock> registered{"scene.game.hospital.mental_lab_lock"};

}
}
