/*
 * Gives every map script its life cycle and the tools to fill a map. `load` makes the display
 * layer and then runs the script's `loadMap`; `unload` lets the script clean up first, then drops
 * timers, tiles, layer and player. In between, helpers turn the map's "Objects" into actors,
 * portals and arrival tiles, and `spawnPos` decides from the recorded `HeroPlace` where the hero
 * appears.
 */
#include "innergame/map.h"

#include <sstream>

#include "platform/platform.h"

namespace nightfolio::innergame {
namespace {

using platform::console::print;

constexpr const char* defaultMark = "DefaultSpawn";

std::string describe(Point point) {
    std::ostringstream text;
    text << point.x << ", " << point.y;
    return text.str();
}

}

// The timeline is built from `game`, so `game` has to stay declared before it in the class.
InnerGameMap::InnerGameMap(InnerGameManager& manager)
    : manager(manager),
      game(manager.game),
      engine(manager.engine),
      dialogs(manager.dialogs),
      timeline(game.platform.clock) {}

std::optional<Tile> InnerGameMap::heroTile() const {
    if (!player) return std::nullopt;
    return player->tile();
}

void InnerGameMap::load(const std::string& facing) {
    _facing = facing;
    // Made before `loadMap`, because the tile map and whatever `add` makes go into it.
    layer = manager.add<DisplayGroup>();
    loadMap();
}

void InnerGameMap::unload(const std::string& nextName) {
    // Comes first, while the script can still reach its player, layer and timers.
    destroyMap(nextName);
    // Counts down to zero because the script object is used again on the next visit.
    for (; _npcCount > 0; --_npcCount) print("NPC DELETED!");
    timeline.cancelAll();
    engine.unloadTileMap();
    layer.remove();
    player = {};
}

void InnerGameMap::loadTileMap(const std::string& file) {
    engine.loadTileMap(*layer, "assets/maps/" + file, laptopScreen)->toBack();
}

void InnerGameMap::iObjectsSetup(const std::string& type) {
    for (const auto& object : objectsOfType(type)) {
        const auto actor = addActor(Actor::npcName, object);
        const std::string image = object.properties["img"];
        // Without an image the object is still an actor that can be talked to; it just gets no
        // figure.
        if (image.empty() || image == "none") continue;
        actor->addFigure<Sprite>(SpriteSheet{image, platform::tileSize, platform::tileSize});
        actor->drawOrder = -1;
    }
}

void InnerGameMap::iPortalSetup() {
    for (const auto& object : objectsOfType("Portal")) addActor(Actor::portalName, object);
}

// Tries the wanted type, then the default mark, then settles for tile {1, 1}. If several marks
// share a type, the first one counts.
Tile InnerGameMap::arrivalMark(const std::string& type) const {
    auto marks = objectsOfType(type);
    if (!marks.empty() && type != defaultMark) print("Portal found");
    if (marks.empty()) {
        if (type != defaultMark) print("WARNING: Portal not found, defaulting position...");
        marks = objectsOfType(defaultMark);
    }
    if (marks.empty()) return {1, 1};
    const Point point = marks.front().area.topLeft();
    const Tile tile = platform::pixelToTile(point);
    print("Spawn position found: " + describe(point));
    print("New player position x: " + describe(tile));
    return tile;
}

Tile InnerGameMap::spawnPos() const {
    const HeroPlace& place = game.record<HeroPlace>();
    // A recorded portal goes before a saved tile, whichever map that tile belongs to.
    if (place.portalName != HeroPlace::noPortal) {
        print("Innergame: Only portal information found");
        print("Innergame: Spawning player in portal: " + place.portalName);
        return arrivalMark(place.portalName);
    }
    // Saved places may lie between tiles, so 4.4 and 7.6 become 4 and 8 before the tile is tested.
    const Tile saved{std::round(place.playerPositionX), std::round(place.playerPositionY)};
    // The tile holds only for the map on which it was saved, and is given up if it is now solid or
    // outside the map.
    if (place.positionMap != manager.mapName() || !canStandOn(saved)) {
        print("Innergame: Player position not found");
        return arrivalMark(defaultMark);
    }
    print("Innergame: Loaded player position: " + describe(saved));
    return saved;
}

void InnerGameMap::newPlayer(Tile tile, const std::string& facing) {
    // An empty facing falls back on the one kept by `load`.
    player = engine.addMapSprite<Player>("player", tile, manager, *layer, facing.empty() ? _facing : facing);
    engine.followSprite(player);
}

Ref<NPC> InnerGameMap::newNPC(const NPCDefinition& definition) {
    print(std::to_string(++_npcCount) + " NPC ADDED!");
    return engine.addMapSprite<NPC>(Actor::npcName, definition.tile, manager, definition);
}

std::vector<platform::MapObject> InnerGameMap::objectsOfType(const std::string& type) const {
    auto objects = engine.mapObjectsNamed("Objects");
    std::erase_if(objects, [&](const auto& object) { return object.type != type; });
    return objects;
}

Ref<Actor> InnerGameMap::addActor(const char* kind, const platform::MapObject& object) {
    // Takes the tile under the area's centre, whereas arrival marks go by the top left corner.
    const auto actor = engine.addMapSprite<Actor>(kind, platform::pixelToTile(object.area.center()));
    actor->myName = object.properties["myName"];
    return actor;
}

bool InnerGameMap::canStandOn(Tile tile) const {
    // Static tiles that name a `staticType` do not count as solid. One solid entry among those at
    // the tile is enough to refuse it.
    const auto isSolid = [](const auto& each) { return each["bodyType"] == "static" && each["staticType"].empty(); };
    return engine.contains(tile) && std::ranges::none_of(engine.tilePropertiesAt(tile), isSolid);
}

}
