#pragma once

#include "platform/display/display_object.h"
#include "platform/display/image.h"
#include "platform/tilemap/tile_map.h"

namespace platform {

/// Paints what can be seen of a map's tile layers: either those under its sprites or those over them.
class TileLayers final : public DisplayObject {
public:
    /// `folder` is the map's own, from which its tilesets name their images.
    TileLayers(Display& display, std::shared_ptr<const TileMap> map, const std::string& folder, bool isOverSprites);

    void paint(Painter& painter) const override;

private:
    void onRemoved() override { _images.clear(); }
    void paintTile(Painter& painter, int number, const Box& destination) const;

    std::shared_ptr<const TileMap> _map;
    std::vector<ImageRef> _images;  ///< One for each tileset.
    bool _isOverSprites;
};

}
