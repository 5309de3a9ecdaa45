/*
 * Plays the maps of one level on a single screen and changes them behind a black cover. A request
 * passes from `loadNewMap` through an optional veil and the loading card to `swapMap`, which
 * unloads the old map, fetches the new one's script and dialogs, and lets it load while the cover
 * fades. Touches on objects and portals are handed to the dialogs and the current map. The hero's
 * place is recorded on a portal touch or on leaving the screen, for the next map to read.
 */
#include "innergame/manager.h"

#include "game/ui/ui.h"
#include "innergame/map.h"
#include "lib/fontbox/text_box.h"

namespace nightfolio::innergame {
namespace {

using platform::console::print;

constexpr double loadingFadeInTime = 100;
constexpr double loadingTime = 400;
constexpr double loadingFadeOutTime = 2000;
constexpr double largestMapSide = 1000;

// The map on which each level begins. A level without an entry makes `at` throw in `onCreate`.
const std::map<std::string, std::string> startMaps{
    {"office", "myhouse"},        {"devove", "princess_balcony"}, {"studio", "castletown"},
    {"zorizov", "musicianHouse"}, {"conference", "graveyard"},    {"mansion", "kingsspeech"},
};

// "office" and "world" give "innergame.office.world", the form in which `RegisterMap` files the
// scripts.
std::string moduleName(const std::string& level, const std::string& map) {
    return "innergame." + level + "." + map;
}

}

void HeroPlace::fields(Fields& field) {
    field.within("innergame", [this](Fields& inner) {
        inner("portalName", portalName);
        inner("positionMap", positionMap);
        inner("playerPositionX", playerPositionX, 0, largestMapSide);
        inner("playerPositionY", playerPositionY, 0, largestMapSide);
    });
}

void HeroPlace::check(const GameState& state, Fields& field) const {
    const auto& level = state.innergame.currentLevel;
    const auto& map = state.innergame.currentMap;
    // Only a pair can be checked, so a state that lacks the level or the map passes.
    field.check(!level || !map || MapScripts::isModuleAvailable(moduleName(*level, *map)),
                "currentMap is not a map of the current level");
}

InnerGameManager::InnerGameManager(Game& game) : InnerGameScreen(game) {}

InnerGameManager::~InnerGameManager() = default;

const Ref<Player>& InnerGameManager::getPlayer() const {
    // Returned by reference, so the empty one has to outlive the call.
    static const Ref<Player> nobody;
    return _currentMap ? _currentMap->player : nobody;
}

void InnerGameManager::onCreate() {
    _level = levelOfParams();
    // Leaving in the middle of a load keeps the flag set, and `loadNewMap` would then ignore the
    // first request of the next visit.
    _isSwapPending = false;
    if (!game.innergame.isCurrentLevel(_level) || !game.record().innergame.currentMap) {
        game.edit().innergame.currentMap = startMaps.at(_level);
        // Two levels may give one name to different maps.
        game.edit<HeroPlace>() = {};
    }
    // Must follow the comparison above, which needs the level recorded before this one.
    game.innergame.setCurrentLevel(_level);
    addToScene(game.ui.newRectFullScreen(black));
}

void InnerGameManager::onExit() {
    _loadingGroup.remove();
    if (!_currentMap) return;
    // Comes before `destroyMap`, which clears the map and the name that are to be saved.
    if (_currentMap->shouldSavePosition()) savePlayerPosition();
    destroyMap("");
    game.stage.stopBackgroundMusic(Stage::musicFadeTime);
}

void InnerGameManager::loadNewMap(const std::string& name, const std::string& facing, double fadeTime) {
    // The first request wins; later ones are dropped until `swapMap` clears the flag.
    if (std::exchange(_isSwapPending, true)) return;
    const Action load = [=, this] { showLoadingScreen([=, this] { swapMap(name, facing); }); };
    // A cover that is still fading out moves into the new group, so the two are shown and removed
    // together.
    const Ref<DisplayGroup> earlier = std::exchange(_loadingGroup, overSceneLayer->add<DisplayGroup>());
    if (earlier) _loadingGroup->insert(earlier);
    _loadingGroup->insert(game.ui.newTouchFullScreen());
    _loadingGroup->swallowTouches();
    if (fadeTime <= 0) return load();

    const auto veil = game.ui.newRectFullScreen({0, 0, 0, 0});
    _loadingGroup->insert(veil);
    // With a fade of 2000 ms the swap comes after about 2500: the veil, 100 for the card and 400
    // of waiting. Without a fade it comes after about 500.
    timeline.tween(veil, {.alpha = 1, .time = fadeTime, .onComplete = load});
}

void InnerGameManager::showLoadingScreen(Action then) {
    const Box& screen = game.device.screen;
    const auto card = _loadingGroup->add<DisplayGroup>();
    card->insert(game.ui.newRectFullScreen(black));
    card->insert(game.ui.newTextBox({.set_name = "InnerGame",
                                     .text = "Loading...",
                                     .x = screen.x,
                                     .y = screen.center().y,
                                     .width = screen.width,
                                     .height = 100,
                                     .size = 14,
                                     .color = white,
                                     .align = TextAlign::center}));
    card->alpha = 0;
    timeline.tween(
        card, {.alpha = 1, .time = loadingFadeInTime, .onComplete = [=, this] { timeline.after(loadingTime, then); }});
}

void InnerGameManager::hideLoadingScreen() {
    // Held by value, since `_loadingGroup` may be a newer cover by the time this fade ends.
    const Ref<DisplayGroup> group = _loadingGroup;
    timeline.tween(group, {.alpha = 0, .time = loadingFadeOutTime, .onComplete = [group] { group.remove(); }});
}

void InnerGameManager::swapMap(const std::string& name, const std::string& facing) {
    if (_currentMap) {
        print("Innergame: destroying old map");
        destroyMap(name);
    }
    print("Innergame: Loading map: " + name);
    const std::string module = moduleName(_level, name);
    auto& script = _maps[module];
    // A script is made on the first visit and kept, so a map entered again finds its fields as
    // they were left.
    if (!script) script = MapScripts::get(module)(*this);
    _currentMap = script.get();
    _mapName = name;
    game.edit().innergame.currentMap = name;
    print("Innergame: Loading map dialogs");
    // Has to come before the map's own `load`: it forgets every sequel, and the scripts register
    // theirs in `loadMap`.
    dialogs.load(_level + "." + name);
    // The flag is cleared and the fade begun before the map loads, so that `loadMap` may itself
    // ask for another map and get a fresh cover.
    _isSwapPending = false;
    hideLoadingScreen();
    print("Innergame: Loading map data");
    _currentMap->load(facing);
    print("Innergame: Loading map completed");
}

void InnerGameManager::destroyMap(const std::string& nextName) {
    dialogs.close();
    _currentMap->unload(nextName);
    _currentMap = nullptr;
    _mapName.clear();
}

void InnerGameManager::savePlayerPosition() {
    const std::optional<Tile> hero = _currentMap->heroTile();
    if (!hero) return print("Innergame: Could not save position: Invalid position");
    const Tile tile = *hero;
    // Replaces the whole record, which sets the portal back to `noPortal`; otherwise `spawnPos`
    // would prefer the old portal to this tile.
    game.edit<HeroPlace>() = {.positionMap = _mapName, .playerPositionX = tile.x, .playerPositionY = tile.y};
    game.save();
    print("Innergame: Saved player position: " + std::to_string(static_cast<int>(tile.x)) + ", " +
          std::to_string(static_cast<int>(tile.y)));
}

void InnerGameManager::onObjectTouch(Actor& object) {
    if (dialogs.isBusy()) return;
    dialogs.show(object.myName);
    // Runs even if the dialog table has no conversation by that name.
    _currentMap->events(object);
}

void InnerGameManager::onPortalTouch(const Actor& portal) {
    // Recorded before the map answers, because the map it may lead to looks for an arrival mark of
    // this name.
    game.edit<HeroPlace>().portalName = portal.myName;
    game.save();
    _currentMap->portal(portal.myName);
}

}
