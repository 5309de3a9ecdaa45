#pragma once

#include "game/types.h"

namespace nightfolio {

class Game;
class TextBox;
struct TextBoxOptions;

struct FadeOutInOptions {
    double fadeOutTime = 500;
    double fadeInDelay = 0;
    double fadeInTime = 500;
    /// Called while the screen is black.
    Action onFadeOut;
    Action onComplete;
};

/// The building blocks of every screen. Each is made on the stage, above all scenes, until it is inserted elsewhere.
class Ui {
public:
    explicit Ui(Game& game);

    DisplayGroup& stageRoot() const;
    /// For the tabs and the item bar: above the scenes, below captions, overlays and fades.
    DisplayGroup& tabLayer() const { return *_tabLayer; }

    Ref<Picture> newBackground(const std::string& file);
    Ref<Picture> newScanlines();
    Ref<Picture> newLaptopFrame();
    /// Invisible. Without a listener, give it one with `onTap`, `onPress` or `onTouch`.
    Ref<Rect> newTouchRegion(const Box& box, TouchListener listener = {});
    Ref<Rect> newTouchFullScreen(TouchListener listener = {});
    /// The colour's alpha becomes the object's, so that it can be tweened.
    Ref<Rect> newRect(const Box& box, Color color);
    Ref<Rect> newRectFullScreen(Color color);
    /// Angles are in degrees, clockwise from three o'clock.
    Ref<Polyline> newArc(Point center, double radius, double startAngle, double sweep);
    Ref<TextBox> newTextBox(const TextBoxOptions& options);
    /// In its usual place unless another is given.
    Ref<ImageButton> newBackButton(Action onRelease, std::optional<Point> topLeft = std::nullopt);
    /// The plain bar of the dialog's questions, with a label in the standard font.
    Ref<ImageButton> newLabelButton(const Box& box, const std::string& label, Action onRelease);
    /// Fades to black and back, swallowing touches. Removing it ends it without any further callback.
    Ref<Rect> newFadeOutIn(FadeOutInOptions options);
    bool isFadingOutIn() const { return static_cast<bool>(_fadeScreen); }

    /// Puts up the touch blocker, until `enableTouch` or the next scene change.
    void disableTouch();
    void enableTouch() { _touchScreen.remove(); }
    bool isTouchDisabled() const { return static_cast<bool>(_touchScreen); }
    /// For the main menu: ends everything on the timeline, and lifts the touch blocker.
    void cleanupTrackedObjects();

    /// For timers and tweens that outlive scenes.
    Timeline timeline;

private:
    Game& _game;
    Ref<DisplayGroup> _tabLayer;
    Ref<Rect> _touchScreen;
    Ref<Rect> _fadeScreen;
};

}
