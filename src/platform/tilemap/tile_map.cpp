/*
 * Decodes a map's JSON into a TileMap and converts between pixels, tiles and tile numbers. decode
 * reads the size first, because readTiles checks every layer against it, and then the tilesets and
 * the layers in file order. Counts go through countFrom, whose -1 makes the map fail where a size,
 * a first number or a layer's tile is bad, while a bad margin or spacing becomes 0.
 */
#include "platform/tilemap/tile_map.h"

#include "platform/storage/json.h"

namespace platform {
namespace {

// Low enough for an int. A number that carries one of Tiled's flip flags in its high bits is above
// it, so a layer with flipped tiles makes decode fail.
constexpr double largestNumber = 1 << 24;

/// -1 for anything but a number that a map could hold.
int countFrom(const Json& value) {
    const double number = value.number(-1);
    return number >= 0 && number <= largestNumber ? static_cast<int>(number) : -1;
}

MapProperties propertiesOf(const Json& owner) {
    MapProperties properties;
    for (const Json& each : owner["properties"].items()) {
        const Json& value = each["value"];
        // Strings are kept as they are and other values as their JSON text, so a boolean reads as
        // "true" or "false".
        properties.values[each["name"].text()] = value.as<std::string>() ? value.text() : value.encode();
    }
    return properties;
}

bool readTileset(const Json& source, TileMap& map) {
    const Tileset tileset{countFrom(source["firstgid"]), countFrom(source["columns"]),
                          std::max(countFrom(source["margin"]), 0), std::max(countFrom(source["spacing"]), 0),
                          source["image"].text()};
    for (const Json& tile : source["tiles"].items()) {
        // Ids count from 0 within a tileset: with a first number of 101, id 4 is stored under 105,
        // the number that layers use.
        map.tileProperties[tileset.firstNumber + countFrom(tile["id"])] = propertiesOf(tile);
    }
    map.tilesets.push_back(tileset);
    // sourceOf divides by columns, and 0 has to stay free to mean no tile.
    return tileset.firstNumber > 0 && tileset.columns > 0 && !tileset.image.empty();
}

bool readTiles(const Json& source, bool isOverSprites, TileMap& map) {
    TileLayer& layer = map.layers.emplace_back();
    // Only an explicit false hides a layer.
    layer.isVisible = source["visible"] != Json(false);
    layer.isOverSprites = isOverSprites;
    for (const Json& number : source["data"].items()) layer.numbers.push_back(countFrom(number));
    // numberAt indexes the numbers without checking their count, so a short layer has to be
    // refused here.
    return layer.numbers.size() == static_cast<size_t>(map.columns) * map.rows &&
           std::ranges::count(layer.numbers, -1) == 0;
}

void readObjects(const Json& source, TileMap& map) {
    for (const Json& each : source["objects"].items()) {
        const Box area{each["x"].number(), each["y"].number(), each["width"].number(), each["height"].number()};
        map.objects.push_back({each["name"].text(), each["type"].text(), area, propertiesOf(each)});
    }
}

}

// Rounds up, so pixel 32 is still in tile 1 and pixel 33 is in tile 2.
Tile pixelToTile(Point pixel) {
    return {std::ceil(pixel.x / tileSize), std::ceil(pixel.y / tileSize)};
}

// Tile (1, 1) gives (16, 32), which pixelToTile turns back into (1, 1).
Point footOfTile(Tile tile) {
    return Point{tile.x - 0.5, tile.y} * tileSize;
}

std::string MapProperties::operator[](std::string_view name) const {
    const auto found = values.find(name);
    return found == values.end() ? "" : found->second;
}

// With first number 1, 8 columns, no margin and a spacing of 2, number 11 is in column 2 and row
// 1, both from 0, so its square starts at (68, 34).
Box Tileset::sourceOf(int number) const {
    const int column = (number - firstNumber) % columns, row = (number - firstNumber) / columns;
    const double pitch = tileSize + spacing;
    return {margin + column * pitch, margin + row * pitch, tileSize, tileSize};
}

std::optional<TileMap> TileMap::decode(std::string_view text) {
    // Text that cannot be parsed becomes an empty value, which then fails the size check.
    const Json file = Json::decode(text).value_or(Json());
    TileMap map;
    map.columns = countFrom(file["width"]);
    map.rows = countFrom(file["height"]);
    if (map.columns <= 0 || map.rows <= 0) return std::nullopt;
    if (countFrom(file["tilewidth"]) != tileSize || countFrom(file["tileheight"]) != tileSize) return std::nullopt;
    for (const Json& tileset : file["tilesets"].items()) {
        if (!readTileset(tileset, map)) return std::nullopt;
    }
    bool isOverSprites = false;
    for (const Json& layer : file["layers"].items()) {
        const std::string type = layer["type"].text();
        if (type == "tilelayer" && !readTiles(layer, isOverSprites, map)) return std::nullopt;
        if (type == "objectgroup") {
            readObjects(layer, map);
            isOverSprites = true;
        }
    }
    return map;
}

int TileMap::numberAt(const TileLayer& layer, int column, int row) const {
    if (column < 1 || column > columns || row < 1 || row > rows) return 0;
    // On a map 10 columns wide, tile (3, 2) is at index 12.
    return layer.numbers[static_cast<size_t>(row - 1) * columns + column - 1];
}

}
