#pragma once

#include "platform/tilemap/pixel_aligned_group.h"
#include "platform/tilemap/tile_map.h"

namespace platform {

/// Someone or something on a tile map, made by `TileMapEngine::addMapSprite`. Actors derive from it. It shows its
/// children, if it has any; its origin is the middle of its tile's lower edge, and x and y are map pixels.
class MapSprite : public PixelAlignedGroup {
public:
    std::string name;
    /// Within a sprite layer the lower orders are drawn first, and equal ones from north to south.
    int drawOrder = 0;

    explicit MapSprite(Display& display);

    /// Adds a Picture or a Sprite that stands on the tile, with sharp pixels.
    template <class T, class... Arguments>
    Ref<T> addFigure(Arguments&&... arguments) {
        const Ref<T> figure = add<T>(std::forward<Arguments>(arguments)...);
        figure->anchor = {0.5, 1};
        figure->isNearestFiltered = true;
        return figure;
    }

    /// Where it was placed or has arrived. On its way, or stopped short, it is the whole tile that holds it.
    Tile tile() const;
    double tileX() const { return tile().x; }
    double tileY() const { return tile().y; }
    /// Never rounded: what an even speed is worked out from.
    Tile exactTile() const;

    /// Ends any walk.
    void placeAt(Tile tile);
    /// In a straight line at an even speed, in place of any walk under way. It may be aimed anew on every frame.
    void walkSpriteTo(Tile target, double time, Action onArrival = {});
    /// Leaves it where it is, and drops the walk's callback.
    void stopSpriteMove() { _walk.reset(); }
    bool isWalking() const { return _walk.has_value(); }
    /// Where the walk under way ends.
    std::optional<Tile> destination() const { return _walk ? std::optional(_walk->target) : std::nullopt; }

protected:
    void onRemoved() override { stopSpriteMove(); }

private:
    struct Walk {
        Point from;
        Tile target;
        double time = 0;
        Action onArrival;
        double elapsed = 0;
    };

    void advanceWalk();

    std::optional<Walk> _walk;
    bool _isBetweenTiles = false;
};

}
