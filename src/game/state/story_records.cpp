/*
 * Puts named questions and changes over the game's saved record: reads go through record() and
 * changes through edit(). Flags are a map in which the presence of a key is what counts, and the
 * finished levels and seen covers of the inner game are such flags, under prefixes that keep them
 * apart.
 */
#include "game/state/story_records.h"

#include "game/game.h"
#include "game/scene_names.h"

namespace nightfolio {

void StateValues::set(const std::string& key, Json value) {
    // Null and false are stored as true, since isSet looks only for the key. To turn a flag off,
    // use unset.
    _game.edit().values[key] = value.isNull() || value == Json(false) ? Json(true) : std::move(value);
}

void StateValues::unset(const std::string& key) {
    _game.edit().values.erase(key);
}

bool StateValues::isSet(const std::string& key) const {
    return _game.record().values.contains(key);
}

Json StateValues::get(const std::string& key) const {
    return isSet(key) ? _game.record().values.at(key) : Json();
}

bool StateValues::isSceneVisited(const std::string& name) const {
    return _game.record().visitedScenes.contains(fullSceneName(name));
}

bool StateValues::isSceneVisitedAgain(const std::string& name) const {
    return _game.record().visitedAgainScenes.contains(fullSceneName(name));
}

bool StoryEvents::trigger(const std::string& name) {
    if (isTriggered(name)) return false;
    _game.edit().events.push_back(name);
    return true;
}

bool StoryEvents::isTriggered(const std::string& name) const {
    return std::ranges::find(_game.record().events, name) != _game.record().events.end();
}

std::optional<std::string> InnerGameLevels::getCurrentLevel() const {
    return _game.record().innergame.currentLevel;
}

void InnerGameLevels::setCurrentLevel(const std::string& level) {
    // Setting the same level again must return here, or the minigame to resume would be lost. With
    // no level yet, the comparison is false and the level is set.
    if (isCurrentLevel(level)) return;
    _game.edit().innergame.scene.reset();
    _game.edit().innergame.currentLevel = level;
}

void InnerGameLevels::finishLevel(const std::string& level) {
    _game.state.set("innergame.level." + level);
}

bool InnerGameLevels::hasFinishedLevel(const std::string& level) const {
    return _game.state.isSet("innergame.level." + level);
}

void InnerGameLevels::onCoverSeen(const std::string& level) {
    _game.state.set("innergame.level.glitch." + level);
}

bool InnerGameLevels::hasSeenCover(const std::string& level) const {
    return _game.state.isSet("innergame.level.glitch." + level);
}

}
