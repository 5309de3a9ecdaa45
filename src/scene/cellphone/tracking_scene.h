#pragma once

#include "game/ui/ui.h"
#include "scene/cellphone/phone_scene.h"

namespace nightfolio {

/// A screen of THE SOURCE, once it has taken over the phone. None of them has a way back.
class TrackingScene : public PhoneScene {
public:
    using PhoneScene::PhoneScene;

protected:
    static constexpr Color phosphor{0.15, 1, 1};
    static constexpr double flashTime = 300;

    std::string fontSet() const override { return "InnerGame"; }

    /// Centred on the canvas.
    Ref<TextBox> addLine(const std::string& text, double top, double size, Color color = phosphor) {
        return addText(text, {0, top, Device::canvas.width, 2 * size}, size, color, TextAlign::center);
    }
    /// Turns the screen white, above all that is on it so far.
    Ref<Rect> flash(Action whenWhite) {
        const auto sheet = addToScene(game.ui.newRectFullScreen({1, 1, 1, 0}));
        sheet->swallowTouches();
        sheet->hitTestable = true;
        timeline.tween(sheet, {.alpha = 1, .time = flashTime, .onComplete = std::move(whenWhite)});
        return sheet;
    }
};

}
