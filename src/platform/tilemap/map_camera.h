#pragma once

#include "platform/tilemap/map_sprite.h"

namespace platform {

/// The group that holds a map, and scrolls so that one tile is in the middle of the view. It stops at the map's
/// edges, and centres a map that is smaller than the view.
class MapCamera final : public PixelAlignedGroup {
public:
    /// Its parent's origin must be `originFor(view)`.
    MapCamera(Display& display, const Box& view, const TileMap& map);
    static Point originFor(const Box& view);

    void place(Tile tile);
    void follow(const Ref<MapSprite>& sprite);
    void panTo(Tile tile, double time, Action onComplete);
    void panTo(const Ref<MapSprite>& sprite, double time, Action onComplete);

    /// Worked out when asked for, so that it is never a frame behind the sprite.
    Transform transform() const override { return Transform::translation(focus() * -1); }

private:
    void onRemoved() override { _followed = {}; }
    /// Lets go of the sprite and ends any pan, without moving.
    void hold();
    void pan(std::function<Point()> target, double time, Action onComplete);
    Point focus() const;
    Point withinMap(Point foot) const;

    Box _range;
    Point _focus;
    Ref<MapSprite> _followed;
    Tween _pan;
};

}
