/*
 * Turns vertical swipes on four wheels into a code. onSwipe finds the wheel that was swiped,
 * setDigitValue steps its digit and label together, and checkValues then compares all four digits,
 * so there is no button to confirm. On a match, onSuccess records the puzzle, shows the opened
 * state for a moment with touch disabled, and goes on to the inside of the safe.
 */
#include <array>

#include "game/swipe.h"
#include "game/ui/ui.h"
#include "platform/display/text_label.h"
#include "scene/game/devove/flat_scene.h"

namespace nightfolio {
namespace {

using Digits = std::array<int, 4>;

constexpr Digits code{9, 6, 3, 4};
constexpr double letterSize = 48;

/// The safe's four wheels. The code opens it only once the inner game has given it away.
class LivingSafe final : public FlatScene {
    using FlatScene::FlatScene;

    struct Wheel {
        Ref<Rect> region;
        Ref<TextLabel> label;
    };

    void onCreate() override {
        // The digits must start at zero because addWheel creates each label showing "0".
        _digits = {};
        _isOpened = false;
        addBackground(art("living/tv/safe/safe_closed.jpg"));
        _greenLight = addPicture(art("living/tv/safe/greenlight.png"), {220.5, 257.5, 19, 19});
        _greenLight->alpha = 0;
        // The centres fall at x 145, 250, 355 and 460. Each touch region is 70 wide, which leaves
        // a gap of 35 between neighbours.
        for (size_t index = 0; index < _wheels.size(); ++index) _wheels[index] = addWheel({145.0 + 105 * index, 130});
        _status =
            add<TextLabel>("Locked", TextStyle{platform::systemBoldFont, letterSize, {1, 0, 0}, 200, TextAlign::center},
                           Point{280, 235});
        addBackButton("game.devove.living_tv");
    }

    bool showsHud() const override { return false; }
    void onEnter() override { game.stage.loadSuccessSound(); }

    Wheel addWheel(Point center) {
        const auto label = add<TextLabel>("0", TextStyle{platform::systemBoldFont, letterSize, {0.1, 0.9, 0.1}});
        label->centerAt(center);
        const Ref<Rect> region = addToScene(game.ui.newTouchRegion({center.x - 35, center.y - 35, 70, 70}));
        _swipe.listenTo(*region);
        return {region, label};
    }

    void onSwipe(const SwipeEvent& event) {
        const bool isVertical = event.swipe == Swipe::UpSwipe || event.swipe == Swipe::DownSwipe;
        if (_isOpened || !isVertical) return;
        for (size_t index = 0; index < _wheels.size(); ++index) {
            // One swipe helper listens to all four regions, so the wheel is recognised by
            // comparing the address of its region with that of the event's target.
            if (&*_wheels[index].region != &event.target) continue;
            setDigitValue(index, _digits[index] + (event.swipe == Swipe::UpSwipe ? -1 : 1));
        }
        checkValues();
    }

    void setDigitValue(size_t index, int value) {
        // Adding 10 first keeps the remainder from going negative: stepping down from 0 gives (-1
        // + 10) % 10 = 9, and stepping up from 9 gives 20 % 10 = 0.
        _digits[index] = (value + 10) % 10;
        _wheels[index].label->setText(std::to_string(_digits[index]));
    }

    void checkValues() {
        if (_digits == code && game.innergame.hasFinishedLevel("devove")) onSuccess();
    }

    void onSuccess() {
        constexpr double openingTime = 1000;
        game.puzzles.finish("devove.safe");
        _isOpened = true;
        _greenLight->alpha = 1;
        _status->setText("Opened");
        _status->color = {0, 1, 0};
        game.ui.disableTouch();
        game.stage.playSuccessSound();
        timeline.after(openingTime, [this] {
            // Touch comes back before the check for the stage, so it is restored even if the
            // player is no longer in this scene.
            game.ui.enableTouch();
            if (isOnStage()) game.flow.gotoGameScene("game.devove.living_safe_done");
        });
    }

    SwipeHelper _swipe{{.minSwipeDistance = 10, .onSwipe = [this](const SwipeEvent& event) { onSwipe(event); }}};
    Digits _digits{};
    std::array<Wheel, code.size()> _wheels;
    Ref<TextLabel> _status;
    Ref<Picture> _greenLight;
    bool _isOpened = false;
};

const RegisterScene<LivingSafe> registered{"scene.game.devove.living_safe"};

}
}
