#pragma once

#include "platform/tilemap/map_camera.h"

namespace platform {

/// Shows one tile map at a time, with its sprites and a camera. Walks, pans and the order of drawing keep themselves
/// up to date: nobody has to call it every frame. A map that is missing, broken or unloaded is an empty one.
class TileMapEngine {
public:
    /// Where the map has its object layer. Higher sprite layers are drawn over every tile.
    static constexpr int mainSpriteLayer = 1;

    TileMapEngine() = default;
    ~TileMapEngine() { unloadTileMap(); }
    TileMapEngine(const TileMapEngine&) = delete;
    TileMapEngine& operator=(const TileMapEngine&) = delete;

    /// Replaces any map by the file `path` + ".json", with the images that its tilesets name. The camera keeps `view`,
    /// in the parent's coordinates, filled. Gives the map's group, which is put on top in `parent`.
    Ref<DisplayGroup> loadTileMap(DisplayGroup& parent, const std::string& path, const Box& view);
    /// Removes the map's group and every sprite on it.
    void unloadTileMap();

    /// Makes a T(display, arguments...) on the main sprite layer; it is on its tile once its constructor is over.
    /// `removeSelf` takes it off the map.
    template <class T = MapSprite, class... Arguments>
    Ref<T> addMapSprite(const std::string& name, Tile tile, Arguments&&... arguments) {
        const Ref<T> sprite = spriteLayer(mainSpriteLayer).template add<T>(std::forward<Arguments>(arguments)...);
        sprite->name = name;
        sprite->placeAt(tile);
        return sprite;
    }
    void putSpriteOnLayer(const Ref<MapSprite>& sprite, int layer) { spriteLayer(layer).insert(sprite); }

    /// Each of these ends the pan or the following that came before it.
    void placeCamera(Tile tile) { _camera->place(tile); }
    /// With an empty handle the camera stays where it is.
    void followSprite(const Ref<MapSprite>& sprite) { _camera->follow(sprite); }
    void panCameraTo(Tile tile, double time, Action onComplete = {});
    /// Catches up with the sprite even if it walks, and then follows it.
    void panCameraTo(const Ref<MapSprite>& sprite, double time, Action onComplete = {});

    /// The sprites of that name on the main sprite layer whose tile is exactly this one.
    std::vector<Ref<MapSprite>> spritesAt(const std::string& name, Tile tile) const;
    /// The same, and those that are walking onto it, which a sprite between tiles does not show.
    std::vector<Ref<MapSprite>> spritesBound(const std::string& name, Tile tile) const;
    /// An entry for each layer, from the bottom, whose tile there has properties. Hidden layers count.
    std::vector<MapProperties> tilePropertiesAt(Tile tile) const;
    std::vector<MapObject> mapObjectsNamed(const std::string& name) const;
    bool contains(Tile tile) const;

private:
    DisplayGroup& spriteLayer(int layer);
    std::vector<Ref<MapSprite>> spritesWhere(const std::string& name,
                                             const std::function<bool(const MapSprite&)>& test) const;
    void updateTileMap();

    std::shared_ptr<const TileMap> _map = std::make_shared<TileMap>();
    Ref<DisplayGroup> _group;
    Ref<MapCamera> _camera;
    std::map<int, Ref<DisplayGroup>> _spriteLayers;
};

}
