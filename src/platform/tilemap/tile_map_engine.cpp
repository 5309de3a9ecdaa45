/*
 * Builds a loaded map as a stack of display objects under a camera: lower tiles, main sprites,
 * upper tiles, then any higher sprite layers. Sprite layers are made on demand by spriteLayer and
 * sorted by depth on every frame. Queries read either the decoded map or the children of the main
 * sprite layer. Loading unloads first, and an unloaded engine holds an empty map rather than none,
 * so map queries need no null check.
 */
#include "platform/tilemap/tile_map_engine.h"

#include "platform/display/display.h"
#include "platform/resources.h"
#include "platform/tilemap/tile_layers.h"

namespace platform {
namespace {

// A file that cannot be read and one that cannot be decoded both give an empty map, but only the
// latter is reported here.
TileMap readMap(Resources& resources, const std::string& file) {
    const auto text = resources.read(file);
    if (!text) return {};
    auto map = TileMap::decode(*text);
    if (!map) resources.reportBroken(file);
    return std::move(map).value_or(TileMap{});
}

/// Sprite layers hold nothing else.
std::pair<int, double> depthOf(const DisplayObject& sprite) {
    // Order 0 at y 96 comes after order 0 at y 64 and before order 1 at y 32. As y is where the
    // feet are, a sprite further south covers one behind it.
    return {static_cast<const MapSprite&>(sprite).drawOrder, sprite.y};
}

}

Ref<DisplayGroup> TileMapEngine::loadTileMap(DisplayGroup& parent, const std::string& path, const Box& view) {
    unloadTileMap();
    _map = std::make_shared<TileMap>(readMap(parent.display().resources, path + ".json"));
    // The old handles have to go, or spriteLayer would find an entry for the main layer and not
    // make a new one.
    _spriteLayers.clear();
    _group = parent.add<DisplayGroup>();
    _camera = _group->add<PixelAlignedGroup>(MapCamera::originFor(view))->add<MapCamera>(view, *_map);
    const std::string folder = std::filesystem::path(path).parent_path();
    // The order of these three steps is the order of drawing, so the main sprite layer has to be
    // made between the two tile layers.
    _camera->add<TileLayers>(_map, folder, false);
    spriteLayer(mainSpriteLayer);
    _camera->add<TileLayers>(_map, folder, true);
    _group->timeline().everyFrame([this] { updateTileMap(); });
    return _group;
}

void TileMapEngine::unloadTileMap() {
    _group.remove();
    _map = std::make_shared<TileMap>();
}

void TileMapEngine::panCameraTo(Tile tile, double time, Action onComplete) {
    _camera->panTo(tile, time, std::move(onComplete));
}

void TileMapEngine::panCameraTo(const Ref<MapSprite>& sprite, double time, Action onComplete) {
    _camera->panTo(sprite, time, std::move(onComplete));
}

std::vector<Ref<MapSprite>> TileMapEngine::spritesAt(const std::string& name, Tile tile) const {
    return spritesWhere(name, [&](const MapSprite& sprite) { return sprite.tile() == tile; });
}

std::vector<Ref<MapSprite>> TileMapEngine::spritesBound(const std::string& name, Tile tile) const {
    return spritesWhere(name,
                        [&](const MapSprite& sprite) { return sprite.tile() == tile || sprite.destination() == tile; });
}

std::vector<Ref<MapSprite>> TileMapEngine::spritesWhere(const std::string& name,
                                                        const std::function<bool(const MapSprite&)>& test) const {
    std::vector<Ref<MapSprite>> found;
    // Has to come before at(), which throws when no main layer was ever made.
    if (!_group) return found;
    for (const auto& child : _spriteLayers.at(mainSpriteLayer)->children()) {
        auto* sprite = static_cast<MapSprite*>(child.get());
        if (sprite->name == name && test(*sprite)) found.emplace_back(sprite);
    }
    return found;
}

std::vector<MapProperties> TileMapEngine::tilePropertiesAt(Tile tile) const {
    // Takes the nearest whole tile: (2.4, 3.6) is looked up as column 2, row 4.
    const int column = static_cast<int>(std::lround(tile.x)), row = static_cast<int>(std::lround(tile.y));
    std::vector<MapProperties> entries;
    for (const TileLayer& layer : _map->layers) {
        const auto found = _map->tileProperties.find(_map->numberAt(layer, column, row));
        if (found != _map->tileProperties.end()) entries.push_back(found->second);
    }
    return entries;
}

std::vector<MapObject> TileMapEngine::mapObjectsNamed(const std::string& name) const {
    std::vector<MapObject> found;
    std::ranges::copy_if(_map->objects, std::back_inserter(found), [&](const auto& each) { return each.name == name; });
    return found;
}

// Takes fractions between the first and last tile too. On an empty map it is false for every tile,
// since nothing is both at least 1 and at most 0.
bool TileMapEngine::contains(Tile tile) const {
    return tile.x >= 1 && tile.x <= _map->columns && tile.y >= 1 && tile.y <= _map->rows;
}

DisplayGroup& TileMapEngine::spriteLayer(int layer) {
    require(layer >= mainSpriteLayer, "There is no sprite layer under the main one");
    const auto [found, isNew] = _spriteLayers.try_emplace(layer);
    if (isNew) {
        found->second = _camera->add<DisplayGroup>();
        // A new layer starts on top, so those with higher numbers are raised over it again, lowest
        // first. If 1 and 3 exist, adding 2 moves only 3.
        for (auto above = std::next(found); above != _spriteLayers.end(); ++above) above->second->toFront();
    }
    return *found->second;
}

// Runs on every frame because walking changes y, and with it who stands in front.
void TileMapEngine::updateTileMap() {
    for (const auto& [number, layer] : _spriteLayers) {
        layer->sortChildren([](const DisplayObject& a, const DisplayObject& b) { return depthOf(a) < depthOf(b); });
    }
}

}
