#pragma once

#include <any>

#include "innergame/player.h"
#include "innergame/screen.h"
#include "platform/tilemap/tile_map_engine.h"

namespace nightfolio::innergame {

class InnerGameMap;

/// Where the hero is to come back: through a portal, or else on the tile of the map that he left.
struct HeroPlace {
    static constexpr const char* noPortal = "none";

    std::string portalName = noPortal;
    std::string positionMap;
    double playerPositionX = 0;
    double playerPositionY = 0;

    void fields(Fields& field);
    void check(const GameState& state, Fields& field) const;
};

/// The screen on which the maps are played. It changes them behind a loading screen, and remembers the hero's place.
class InnerGameManager final : public InnerGameScreen {
public:
    explicit InnerGameManager(Game& game);
    ~InnerGameManager() override;

    platform::TileMapEngine engine;
    /// For what one map hands to the next. It lasts the run, and is never saved.
    std::map<std::string, std::any> mapData;

    /// A map of the current level. An empty facing is none. Asking again before the map has come does nothing.
    void loadNewMap(const std::string& name, const std::string& facing = "", double fadeTime = 0);
    /// From the request until the loading screen has faded away.
    bool isLoading() const { return static_cast<bool>(_loadingGroup); }
    /// Empty while no map is loaded.
    const std::string& mapName() const { return _mapName; }
    /// False on a map that has none.
    const Ref<Player>& getPlayer() const;

    void onObjectTouch(Actor& object);
    void onPortalTouch(const Actor& portal);

private:
    void onCreate() override;
    void onWillEnter() override { loadNewMap(*game.record().innergame.currentMap); }
    void onEnter() override { game.events.trigger("innergame"); }
    void onExit() override;

    void showLoadingScreen(Action then);
    void hideLoadingScreen();
    void swapMap(const std::string& name, const std::string& facing);
    void destroyMap(const std::string& nextName);
    void savePlayerPosition();

    std::string _level;
    std::map<std::string, std::unique_ptr<InnerGameMap>> _maps;
    InnerGameMap* _currentMap = nullptr;
    std::string _mapName;
    Ref<DisplayGroup> _loadingGroup;
    bool _isSwapPending = false;
};

}
