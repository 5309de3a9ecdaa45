/*
 * Lists what a display currently shows or lets be touched, with boxes in stage coordinates. Its
 * queries share one walk from the stage root, parents before children and lower children before
 * higher ones, and differ in what they record and where they stop descending.
 */
#include "platform/display/inspect.h"

#include "platform/display/display.h"
#include "platform/display/picture.h"

namespace platform {
namespace {

/// Goes into an object's children when `visit` gives true.
void walk(const DisplayObject& object, const std::function<bool(const DisplayObject&)>& visit) {
    if (!visit(object)) return;
    for (const auto& child : object.children()) walk(*child, visit);
}

std::vector<Sighting> sightings(const Display& display, std::optional<std::string> (*nameOf)(const DisplayObject&)) {
    std::vector<Sighting> found;
    walk(*display.stageRoot, [&](const DisplayObject& object) {
        // Leaves out everything inside a hidden object as well.
        if (!object.isVisible || object.alpha <= 0) return false;
        const auto name = nameOf(object);
        // No name means look further among the children, while an empty name ends the branch
        // without recording anything.
        if (!name) return true;
        const Box box = object.stageBounds();
        // Objects wholly outside the visible part of the canvas are left out.
        if (!name->empty() && !box.intersection(display.contentArea).isEmpty()) found.push_back({*name, box});
        return false;
    });
    return found;
}

}

std::vector<Sighting> shownTexts(const Display& display) {
    return sightings(display, [](const DisplayObject& object) { return object.shownText(); });
}

std::vector<Sighting> shownPictures(const Display& display) {
    return sightings(display, [](const DisplayObject& object) -> std::optional<std::string> {
        // Derived classes count as pictures too, such as ImageButton.
        const auto* picture = dynamic_cast<const Picture*>(&object);
        return picture ? std::optional(picture->path()) : std::nullopt;
    });
}

std::vector<Box> touchableBoxes(const Display& display) {
    std::vector<Box> found;
    walk(*display.stageRoot, [&](const DisplayObject& object) {
        // An invisible object is listed if it is hitTestable and has a listener. One that takes no
        // touches shuts out its children too.
        if (object.takesTouches() && object.hasTouchListener()) found.push_back(object.stageBounds());
        return object.takesTouches();
    });
    return found;
}

}
