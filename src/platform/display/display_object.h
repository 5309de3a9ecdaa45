#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>

#include "platform/display/ref.h"
#include "platform/input/touch.h"
#include "platform/time/timeline.h"

namespace platform {

class Display;
class DisplayGroup;
class Painter;
struct Image;

/// A greyscale picture at its own size, centred on an object (on a group's origin): white shows, black hides.
struct ImageMask {
    std::string path;
    Point offset;
};

/// A node of the display tree, made by `DisplayGroup::add`. Its fields are simply assigned: the next frame shows them.
/// To draw something new, derive from it and override `paint`.
class DisplayObject : public Counted {
public:
    /// Where the anchor stands in the parent. The object turns and scales about it.
    double x = 0;
    double y = 0;
    /// From (0, 0), the top-left corner, to (1, 1).
    Point anchor;
    double width = 0;
    double height = 0;
    double xScale = 1;
    double yScale = 1;
    double rotation = 0;  ///< Degrees, clockwise.
    double alpha = 1;
    bool isVisible = true;
    /// Takes touches even while it is invisible or wholly transparent.
    bool hitTestable = false;
    /// Takes touches only where its mask shows it.
    bool hitTestMasked = false;

    Point position() const { return {x, y}; }
    void moveTo(Point position);
    /// Anchors it at its centre and puts that here.
    void centerAt(Point position);
    /// Changes the anchor and leaves the object where it is.
    void anchorInPlace(Point newAnchor);
    void setMask(const ImageMask& mask);

    /// Replaces any listener; an empty one takes it away.
    void onTouch(TouchListener listener);
    /// Acts when a finger lifts on the object, and consumes every phase.
    void onTap(Action action);
    /// Acts when a finger goes down on the object, and consumes every phase.
    void onPress(Action action);
    void swallowTouches();
    /// Keeps the touch that is going on for this object, wherever the finger goes.
    void takeTouchFocus();
    bool hasTouchFocus() const;

    /// For timers and tweens that must end when the object is removed.
    Timeline& timeline();
    Tween tweenTo(TweenOptions options);

    void toFront();
    void toBack();
    /// Takes the object and all in it off the screen for good, and ends its listener and its timeline.
    void removeSelf() final;

    Display& display() const { return _display; }
    DisplayGroup* parent() const { return _parent; }
    virtual std::span<const Ref<DisplayObject>> children() const { return {}; }
    /// From its own coordinates, in which `bounds` lies, to its parent's.
    virtual Transform transform() const;
    Transform toStage() const;
    virtual Box bounds() const { return {0, 0, width, height}; }
    Box stageBounds() const { return toStage()(bounds()); }
    /// Whether it and every group around it are visible and not wholly transparent.
    bool isShown() const;
    /// What a reader would see written here. An object that has a text speaks for its children too.
    virtual std::optional<std::string> shownText() const { return std::nullopt; }

    virtual void paint(Painter& painter) const = 0;
    const std::shared_ptr<const Image>& mask() const { return _mask; }
    Box maskArea() const;

    bool hasTouchListener() const { return _listener != nullptr; }
    bool takesTouches() const { return hitTestable || (isVisible && alpha > 0); }
    /// Whether the object itself, apart from its children, is at a point of its own coordinates.
    virtual bool covers(Point local) const { return bounds().contains(local); }
    /// Whether a touch there can reach the object or its children at all.
    virtual bool letsThrough(Point local) const;
    bool deliver(const TouchEvent& event);

protected:
    explicit DisplayObject(Display& display, const Box& box = {});
    ~DisplayObject() override;

    /// Lets go of pictures and callbacks, which a handle that is kept would otherwise keep too.
    virtual void onRemoved() {}
    virtual Point maskCenter() const { return bounds().center(); }
    /// The transform that puts a point of its own coordinates at its position.
    Transform placing(Point pivot) const;

private:
    friend class DisplayGroup;

    Display& _display;
    DisplayGroup* _parent = nullptr;
    std::shared_ptr<const TouchListener> _listener;
    std::shared_ptr<const Image> _mask;
    Point _maskOffset;
    std::unique_ptr<Timeline> _timeline;
};

}
