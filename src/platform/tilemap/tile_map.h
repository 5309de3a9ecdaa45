#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"

namespace platform {

/// In map pixels, each of which is drawn one canvas unit wide.
constexpr int tileSize = 32;

/// A place on a map in tiles, counted from (1, 1) at the top left. Fractions lie between tiles.
using Tile = Point;

/// Tile n covers the pixels from 32 (n - 1) + 1 to 32 n.
Tile pixelToTile(Point pixel);
/// The middle of a tile's lower edge, in map pixels: where a sprite on it has its feet.
Point footOfTile(Tile tile);

struct MapProperties {
    std::map<std::string, std::string, std::less<>> values;

    /// Empty for a property that is not there.
    std::string operator[](std::string_view name) const;
};

struct MapObject {
    std::string name;
    std::string type;
    Box area;  ///< In map pixels.
    MapProperties properties;
};

struct Tileset {
    int firstNumber = 1;
    int columns = 1;
    int margin = 0;
    int spacing = 0;
    /// From the map's own folder.
    std::string image;

    Box sourceOf(int number) const;
};

struct TileLayer {
    /// Row by row; 0 is no tile.
    std::vector<int> numbers;
    bool isVisible = true;
    /// Whether an object layer comes before it in the file.
    bool isOverSprites = false;
};

/// What a JSON file of the Tiled editor says. Its tilesets are embedded and its layers uncompressed.
struct TileMap {
    int columns = 0;
    int rows = 0;
    std::vector<Tileset> tilesets;
    std::vector<TileLayer> layers;
    std::vector<MapObject> objects;
    /// By tile number.
    std::map<int, MapProperties> tileProperties;

    /// Nothing for text that is not such a map.
    static std::optional<TileMap> decode(std::string_view text);

    /// 0 outside the map.
    int numberAt(const TileLayer& layer, int column, int row) const;
};

}
