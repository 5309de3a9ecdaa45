#pragma once

#include <vector>

#include "platform/display/display_object.h"

namespace platform {

/// Children in drawing order, placed from the group's position. A widget is a class derived from it.
class DisplayGroup : public DisplayObject {
public:
    /// Makes the anchor count, over the box around the children. Without it the group has none.
    bool childAnchoring = false;
    /// Every picture in it, however deep, is nearest-filtered: for pixel art.
    bool hasSharpPixels = false;

    explicit DisplayGroup(Display& display, Point position = {});

    /// Makes a T(display, arguments...) on top of the others: `group.add<Picture>(path, Box{10, 20, 30, 40})`.
    template <class T, class... Arguments>
    Ref<T> add(Arguments&&... arguments) {
        auto child = Ref<T>::make(display(), std::forward<Arguments>(arguments)...);
        insert(child);
        return child;
    }
    /// Moves an object here from wherever it is: on top, or at an index from the bottom.
    void insert(const Ref<DisplayObject>& child, std::optional<size_t> index = std::nullopt);
    void clearChildren();
    /// Reorders the children, the first at the bottom; those that tie keep their order.
    void sortChildren(const std::function<bool(const DisplayObject&, const DisplayObject&)>& isBelow);

    std::span<const Ref<DisplayObject>> children() const override { return _children; }
    Transform transform() const override;
    Box bounds() const override;
    bool covers(Point) const override { return false; }
    void paint(Painter& painter) const override;

protected:
    Point maskCenter() const override { return {}; }

private:
    friend class DisplayObject;
    void detach(DisplayObject& child);

    std::vector<Ref<DisplayObject>> _children;
};

/// Shows its children only inside its box. Their origin is the centre of that box.
class ClipContainer : public DisplayGroup {
public:
    ClipContainer(Display& display, const Box& box);

    Box bounds() const override { return Box::around({}, width, height); }
    bool letsThrough(Point local) const override {
        return bounds().contains(local) && DisplayGroup::letsThrough(local);
    }
    void paint(Painter& painter) const override;
};

}
