/*
 * Keeps a group's children in drawing order and works out its geometry from them on demand, so
 * nothing has to be refreshed when a child moves. The list and the children's parent pointers
 * change together: insert detaches a child from its former parent before adopting it, and a
 * child's removeSelf ends in detach.
 */
#include "platform/display/display_group.h"

#include "platform/display/painter.h"

namespace platform {

DisplayGroup::DisplayGroup(Display& display, Point position) : DisplayObject(display) {
    moveTo(position);
}

void DisplayGroup::insert(const Ref<DisplayObject>& child, std::optional<size_t> index) {
    if (isRemoved()) child.remove();
    if (!child) return;
    const Ref<DisplayObject> moved = child;  // `child` may be an element of the list that it leaves.
    if (moved->_parent) moved->_parent->detach(*moved);
    moved->_parent = this;
    // The index counts the list after the child has left it: with A, B, C, inserting A at 1 gives
    // B, A, C. An index past the end means on top.
    const size_t at = std::min(index.value_or(_children.size()), _children.size());
    _children.insert(_children.begin() + static_cast<std::ptrdiff_t>(at), moved);
}

void DisplayGroup::clearChildren() {
    while (!_children.empty()) _children.back()->removeSelf();
}

void DisplayGroup::sortChildren(const std::function<bool(const DisplayObject&, const DisplayObject&)>& isBelow) {
    const auto compare = [&](const auto& a, const auto& b) { return isBelow(*a, *b); };
    if (!std::is_sorted(_children.begin(), _children.end(), compare)) {
        std::stable_sort(_children.begin(), _children.end(), compare);
    }
}

Transform DisplayGroup::transform() const {
    if (!childAnchoring) return placing({});
    const Box box = bounds();
    return placing({box.x + anchor.x * box.width, box.y + anchor.y * box.height});
}

Box DisplayGroup::bounds() const {
    std::optional<Box> around;
    for (const auto& child : _children) {
        // Each child's box is carried into this group's coordinates. Empty ones are skipped, or an
        // object without size would stretch the box to its position.
        const Box box = child->transform()(child->bounds());
        if (!box.isEmpty()) around = around ? around->united(box) : box;
    }
    return around.value_or(Box{});
}

void DisplayGroup::paint(Painter& painter) const {
    for (const auto& child : _children) painter.paintChild(*child);
}

void DisplayGroup::detach(DisplayObject& child) {
    child._parent = nullptr;
    // Searched from the top, so clearChildren finds its child at the first step. The child must be
    // in the list, and the caller must hold a reference, because erasing drops the list's own.
    const auto found =
        std::find_if(_children.rbegin(), _children.rend(), [&](auto& each) { return each.get() == &child; });
    _children.erase(std::next(found).base());
}

ClipContainer::ClipContainer(Display& display, const Box& box) : DisplayGroup(display, box.topLeft()) {
    width = box.width;
    height = box.height;
    childAnchoring = true;
}

void ClipContainer::paint(Painter& painter) const {
    painter.clipTo(bounds());
    DisplayGroup::paint(painter);
}

}
