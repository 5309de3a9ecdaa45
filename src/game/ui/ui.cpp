/*
 * Makes the pictures, buttons, text boxes and touch regions that screens are built from. Each
 * factory adds its object to the stage root and returns a reference, which the caller may insert
 * elsewhere. Touch regions are rectangles with zero alpha, and both the fade and the touch blocker
 * are full-screen touch regions. The references to those two are kept, so that their state can be
 * asked for.
 */
#include "game/ui/ui.h"

#include "game/game.h"
#include "lib/fontbox/text_box.h"
#include "lib/fonts.h"
#include "platform/platform.h"

namespace nightfolio {

// stageRoot() reads _game, so _game must be declared before _tabLayer.
Ui::Ui(Game& game) : timeline(game.platform.clock), _game(game), _tabLayer(stageRoot().add<DisplayGroup>()) {}

DisplayGroup& Ui::stageRoot() const {
    return *_game.platform.display.stageRoot;
}

Ref<Picture> Ui::newBackground(const std::string& file) {
    return stageRoot().add<Picture>(file, Device::canvas);
}

Ref<Picture> Ui::newScanlines() {
    const auto lines = newBackground("assets/images/game/scanlines.png");
    lines->alpha = 0.6;
    lines->blendMode = BlendMode::add;
    return lines;
}

Ref<Picture> Ui::newLaptopFrame() {
    return newBackground("assets/images/laptop_frame.png");
}

Ref<Rect> Ui::newTouchRegion(const Box& box, TouchListener listener) {
    const auto region = newRect(box, {0, 0, 0, 0});
    // With an alpha of 0 the region isn't drawn, so it has to be marked to receive touches all the
    // same.
    region->hitTestable = true;
    region->onTouch(std::move(listener));
    return region;
}

Ref<Rect> Ui::newTouchFullScreen(TouchListener listener) {
    return newTouchRegion(_game.device.screen, std::move(listener));
}

Ref<Rect> Ui::newRect(const Box& box, Color color) {
    const auto rect = stageRoot().add<Rect>(box, color);
    // Moves the transparency from the colour to the object. {0, 0, 0, 0} becomes opaque black on
    // an object with alpha 0, which is why newFadeOutIn reaches full black by tweening alpha to 1.
    rect->alpha = std::exchange(rect->color.alpha, 1);
    return rect;
}

Ref<Rect> Ui::newRectFullScreen(Color color) {
    return newRect(_game.device.screen, color);
}

Ref<Polyline> Ui::newArc(Point center, double radius, double startAngle, double sweep) {
    constexpr int segmentsPerRadian = 12;
    // A sweep of 90 degrees is about 1.57 radians, giving 18 segments of 5 degrees and 19 points.
    // A sweep too small for one segment yields a single point, and the max below then prevents a
    // division by zero.
    const int segments = static_cast<int>(segmentsPerRadian * platform::radians(sweep));
    std::vector<Point> points;
    for (int index = 0; index <= segments; ++index) {
        const double angle = startAngle + index * sweep / std::max(segments, 1);
        points.push_back(center + platform::Transform::rotation(angle)(Point{radius, 0}));
    }
    return stageRoot().add<Polyline>(std::move(points));
}

Ref<TextBox> Ui::newTextBox(const TextBoxOptions& options) {
    return stageRoot().add<TextBox>(_game.fonts, options);
}

Ref<ImageButton> Ui::newBackButton(Action onRelease, std::optional<Point> topLeft) {
    const Box& screen = _game.device.screen;
    // The button is 40 wide, so by default it touches the right edge of the screen. Its lower edge
    // lies 74 above the bottom.
    const Point place = topLeft.value_or(Point{screen.right() - 40, screen.bottom() - 115});
    return stageRoot().add<ImageButton>(Box{place.x, place.y, 40, 41},
                                        ButtonOptions{.image = "assets/images/hud/back_icon.png",
                                                      .pressedImage = "assets/images/hud/back_icon_over.png",
                                                      .releaseAction = std::move(onRelease)});
}

Ref<ImageButton> Ui::newLabelButton(const Box& box, const std::string& label, Action onRelease) {
    return stageRoot().add<ImageButton>(box,
                                        ButtonOptions{.image = "assets/images/dialog/questions_button.png",
                                                      .pressedImage = "assets/images/dialog/questions_button_hover.png",
                                                      .label = label,
                                                      .labelStyle = {_game.fonts.getFontBySetName("Standard"), 10},
                                                      .releaseAction = std::move(onRelease)});
}

Ref<Rect> Ui::newFadeOutIn(FadeOutInOptions options) {
    // Starts transparent but swallows touches from the first moment. Nothing here resets
    // _fadeScreen, so isFadingOutIn depends on a reference turning false once its object is
    // removed.
    const auto screen = _fadeScreen = newTouchFullScreen();
    screen->swallowTouches();
    // The screen is removed before onComplete runs, so the callback finds touches free again and
    // may start another fade.
    const Action finish = [screen, onComplete = options.onComplete] {
        screen.remove();
        if (onComplete) onComplete();
    };
    // onFadeOut runs at full black, before the delay, so a scene can be changed unseen. With the
    // default times the whole fade lasts 1000 ms.
    const Action fadeIn = [screen, options, finish] {
        if (options.onFadeOut) options.onFadeOut();
        screen->tweenTo({.alpha = 0, .time = options.fadeInTime, .delay = options.fadeInDelay, .onComplete = finish});
    };
    screen->tweenTo({.alpha = 1, .time = options.fadeOutTime, .onComplete = fadeIn});
    return screen;
}

void Ui::disableTouch() {
    // Removes an earlier blocker first. Otherwise its only reference would be overwritten, and it
    // would stay on the stage with no way to lift it.
    enableTouch();
    _touchScreen = newTouchFullScreen();
    _touchScreen->swallowTouches();
}

void Ui::cleanupTrackedObjects() {
    timeline.cancelAll();
    enableTouch();
}

}
