/*
 * Keeps a focus point, in map coordinates, that the transform moves to the parent's origin. The
 * focus comes from the followed sprite if there is one, and otherwise from _focus, which place and
 * the steps of a pan set. Each new command first calls hold, so that only one source drives the
 * camera at a time.
 */
#include "platform/tilemap/map_camera.h"

namespace platform {
namespace {

/// The camera deals in sprites' feet, but centres their tiles.
constexpr Point footFromCenter{0, tileSize / 2};
/// Kept out of sight at the map's edges, so that rounding to pixels cannot uncover what lies beyond.
constexpr double edgeMargin = 2;

// A negative length means that the map is smaller than the view, and gives the middle; std::clamp
// must not get bounds in reverse. For a view of 480 and a map of 320, 240 - 160 / 2 = 160, the
// map's middle.
double clampTo(double value, double start, double length) {
    return length < 0 ? start + length / 2 : std::clamp(value, start, start + length);
}

}

// _range holds the allowed focus points, not the map itself: across a map of 640, a view of 480
// may centre on 240 to 400, less the margin.
MapCamera::MapCamera(Display& display, const Box& view, const TileMap& map)
    : PixelAlignedGroup(display),
      _range(
          Box(view.width / 2, view.height / 2, map.columns * tileSize - view.width, map.rows * tileSize - view.height)
              .moved(footFromCenter)
              .grown(-edgeMargin)) {}

Point MapCamera::originFor(const Box& view) {
    return view.center() + footFromCenter;
}

void MapCamera::place(Tile tile) {
    hold();
    _focus = footOfTile(tile);
}

void MapCamera::follow(const Ref<MapSprite>& sprite) {
    hold();
    _followed = sprite;
}

void MapCamera::panTo(Tile tile, double time, Action onComplete) {
    pan([tile] { return footOfTile(tile); }, time, std::move(onComplete));
}

void MapCamera::panTo(const Ref<MapSprite>& sprite, double time, Action onComplete) {
    // The target is asked for on each step, so the pan also reaches a sprite that is walking.
    pan([sprite] { return sprite->position(); }, time,
        [this, sprite, onComplete = std::move(onComplete)] {
            // Set before onComplete, so that a camera command given there has the last word.
            _followed = sprite;
            if (onComplete) onComplete();
        });
}

void MapCamera::hold() {
    // Must come before the sprite is let go, since focus() reads its position.
    _focus = focus();
    _followed = {};
    _pan.cancel();
}

void MapCamera::pan(std::function<Point()> target, double time, Action onComplete) {
    hold();
    const auto step = [this, from = _focus, target = std::move(target)](double progress) {
        // The target is clamped as well; otherwise a pan towards an edge would stop moving before
        // its time is up.
        _focus = from + (withinMap(target()) - from) * progress;
    };
    _pan = timeline().animate(time, step, std::move(onComplete));
}

Point MapCamera::focus() const {
    // A sprite that was removed still says where it last stood.
    return withinMap(_followed.get() ? _followed->position() : _focus);
}

Point MapCamera::withinMap(Point foot) const {
    return {clampTo(foot.x, _range.x, _range.width), clampTo(foot.y, _range.y, _range.height)};
}

}
