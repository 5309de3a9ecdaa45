/*
 * Paints a map by turning the visible box into a range of tiles, looking up each tile's number and
 * copying the matching square out of a tileset image. An object paints only the layers on its own
 * side of the sprites, so two of them sharing one map cover both sides.
 */
#include "platform/tilemap/tile_layers.h"

#include "platform/display/display.h"
#include "platform/display/painter.h"

namespace platform {

TileLayers::TileLayers(Display& display, std::shared_ptr<const TileMap> map, const std::string& folder,
                       bool isOverSprites)
    : DisplayObject(display, {0, 0, map->columns * tileSize, map->rows * tileSize}),
      _map(std::move(map)),
      _isOverSprites(isOverSprites) {
    // Keeps _images in step with the map's tilesets: paintTile uses one index for both.
    for (const Tileset& tileset : _map->tilesets) {
        _images.push_back(display.images.load((std::filesystem::path(folder) / tileset.image).lexically_normal()));
    }
}

void TileLayers::paint(Painter& painter) const {
    const Box seen = painter.visibleArea().intersection(bounds());
    if (seen.isEmpty()) return;
    // A left edge at pixel 0 gives column 0, for which numberAt answers 0, so nothing is drawn
    // there.
    const Tile first = pixelToTile(seen.topLeft()), last = pixelToTile({seen.right(), seen.bottom()});
    for (const TileLayer& layer : _map->layers) {
        if (!layer.isVisible || layer.isOverSprites != _isOverSprites) continue;
        for (int row = static_cast<int>(first.y); row <= last.y; ++row) {
            for (int column = static_cast<int>(first.x); column <= last.x; ++column) {
                const Box destination{(column - 1) * tileSize, (row - 1) * tileSize, tileSize, tileSize};
                paintTile(painter, _map->numberAt(layer, column, row), destination);
            }
        }
    }
}

void TileLayers::paintTile(Painter& painter, int number, const Box& destination) const {
    // Goes backwards to find the last tileset that starts at or below the number, which needs them
    // in ascending order. With first numbers 1 and 101, 150 belongs to the second. 0 is below them
    // all and draws nothing.
    for (size_t index = _images.size(); index-- > 0;) {
        const Tileset& tileset = _map->tilesets[index];
        if (number < tileset.firstNumber) continue;
        painter.drawImage(_images[index], tileset.sourceOf(number), destination, {.isNearestFiltered = true});
        return;
    }
}

}
