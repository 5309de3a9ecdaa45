#pragma once

#include "innergame/manager.h"
#include "innergame/npc.h"

namespace nightfolio::innergame {

/// A map script: who is there and what happens. The object lasts the whole run; its tile map, actors, display objects,
/// timers and `afterDialog`s go when the map does.
class InnerGameMap {
public:
    explicit InnerGameMap(InnerGameManager& manager);
    virtual ~InnerGameMap() = default;

    /// Made by `newPlayer`.
    Ref<Player> player;

    // For the manager.
    void load(const std::string& facing);
    void unload(const std::string& nextName);
    /// The A button on a talkable object or an NPC, whose conversation has just been opened.
    virtual void events(Actor&) {}
    /// The A button on a portal.
    virtual void portal(const std::string&) {}
    virtual bool shouldSavePosition() const { return true; }
    /// Whoever stands for the hero on this map, for the place saved on leaving: the hero, a swimmer, or nobody.
    virtual std::optional<Tile> heroTile() const;

protected:
    virtual void loadMap() = 0;
    /// For sounds that must end. The next map's name is empty when the screen is left.
    virtual void destroyMap(const std::string&) {}

    /// A file of assets/maps, without its extension.
    void loadTileMap(const std::string& file);
    /// Makes the talkable objects of that type, and the portals.
    void iObjectsSetup(const std::string& type = "iObject");
    void iPortalSetup();

    /// The tile of that arrival mark, or else of the map's default one.
    Tile arrivalMark(const std::string& type) const;
    /// The arrival mark of the portal that the hero came through, or the tile on which he left this map.
    Tile spawnPos() const;
    /// The camera follows him. Without a facing he has the one that `loadNewMap` was given.
    void newPlayer(Tile tile, const std::string& facing = "");
    Ref<NPC> newNPC(const NPCDefinition& definition);

    /// Makes a display object over the map and the pad, under the conversation box.
    template <class T, class... Arguments>
    Ref<T> add(Arguments&&... arguments) {
        return layer->add<T>(std::forward<Arguments>(arguments)...);
    }
    void afterDialog(const std::string& key, Action action) { dialogs.afterDialog(key, std::move(action)); }
    /// A track that is already playing plays on.
    void musicFadeIn(const std::string& path) { game.stage.setBackgroundMusic(path); }
    void musicFadeOut(double time) { game.stage.stopBackgroundMusic(time); }

    InnerGameManager& manager;
    Game& game;
    platform::TileMapEngine& engine;
    InnerGameDialogs& dialogs;
    Timeline timeline;
    /// What `add` adds to.
    Ref<DisplayGroup> layer;

private:
    std::vector<platform::MapObject> objectsOfType(const std::string& type) const;
    Ref<Actor> addActor(const char* kind, const platform::MapObject& object);
    bool canStandOn(Tile tile) const;

    std::string _facing;
    /// Those made since the map was loaded.
    int _npcCount = 0;
};

using MapScripts = platform::Registry<std::unique_ptr<InnerGameMap> (*)(InnerGameManager&)>;

/// `const RegisterMap<World> registered{"innergame.office.world"};`
template <class T>
struct RegisterMap : MapScripts::Add {
    explicit RegisterMap(const std::string& name) : Add(name, make) {}

private:
    static std::unique_ptr<InnerGameMap> make(InnerGameManager& manager) {
        return std::unique_ptr<InnerGameMap>(new T(manager));
    }
};

}
