#pragma once

#include <optional>
#include <string>

#include "platform/storage/json.h"

namespace nightfolio {

class Game;

/// Value flags, by dotted keys such as "story.asleep".
class StateValues {
public:
    explicit StateValues(Game& game) : _game(game) {}

    /// The value is true, a number or a list of numbers.
    void set(const std::string& key, platform::Json value = true);
    void unset(const std::string& key);
    bool isSet(const std::string& key) const;
    /// Null when the key is not set.
    platform::Json get(const std::string& key) const;

    bool isSceneVisited(const std::string& name) const;
    /// False during a scene's first visit, and true from its second on.
    bool isSceneVisitedAgain(const std::string& name) const;

private:
    Game& _game;
};

/// What has happened in the story: each name is kept once, in order, for good.
class StoryEvents {
public:
    explicit StoryEvents(Game& game) : _game(game) {}

    /// Gives whether this was the first time.
    bool trigger(const std::string& name);
    bool isTriggered(const std::string& name) const;

private:
    Game& _game;
};

class Puzzles {
public:
    explicit Puzzles(StateValues& values) : _values(values) {}

    void finish(const std::string& id) { _values.set("puzzle." + id); }
    bool hasFinished(const std::string& id) const { return _values.isSet("puzzle." + id); }

private:
    StateValues& _values;
};

/// Progress through the levels of the inner game.
class InnerGameLevels {
public:
    explicit InnerGameLevels(Game& game) : _game(game) {}

    std::optional<std::string> getCurrentLevel() const;
    bool isCurrentLevel(const std::string& level) const { return getCurrentLevel() == level; }
    /// A change of level forgets the minigame that was to be resumed.
    void setCurrentLevel(const std::string& level);
    void finishLevel(const std::string& level);
    bool hasFinishedLevel(const std::string& level) const;
    void onCoverSeen(const std::string& level);
    bool hasSeenCover(const std::string& level) const;

private:
    Game& _game;
};

}
