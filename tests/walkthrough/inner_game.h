#pragma once

#include "innergame/map.h"
#include "walkthrough/player.h"

namespace nightfolio::walkthrough {

/// Plays the game inside the game with the pad, the A button and taps on its conversations.
class InnerGamePlayer {
public:
    using Tile = platform::Tile;

    explicit InnerGamePlayer(Player& player) : _player(player) {}

    /// Null on any other screen.
    const innergame::InnerGameManager* manager() const;
    /// Empty when no map is loaded.
    std::string map() const;
    /// False on a map that has none.
    Ref<innergame::Player> hero() const;
    /// The portals, objects and NPCs of that name, or all of them.
    std::vector<Ref<innergame::Actor>> actors(const std::string& name = "") const;
    /// The open conversation of any inner-game screen, or else empty.
    std::string dialog() const;

    /// From a level's cover, intro or loading screen, until a map or a minigame can be played.
    void start();
    /// Goes to the laptop and touches it, unless the inner game is showing, and then starts.
    void openLaptop(const std::string& scene, Point laptop);
    void waitForMap(const std::string& name);
    /// Reads the open conversation to its end, but not one that follows it.
    void readDialog();
    /// Reads conversations and captions away, and waits between them, until the condition holds.
    void readUntil(const Player::Condition& condition, const std::string& what);

    /// Puts a finger on the pad and leaves it there.
    void holdPad(Point direction);
    /// One step, or one push against whatever is there.
    void step(Point direction);
    void pressA();
    // These find their own way round walls and people. They give false when the hero is stopped short by a
    // conversation, a cut-scene or a change of map.
    bool walkTo(Tile tile);
    /// Walks up to the nearest speaker, object or portal of that name, and presses A.
    bool use(const std::string& name);
    /// The same, and then reads what it says.
    void talkTo(const std::string& name);
    void takePortal(const std::string& name, const std::string& destination);
    /// Waits for the finished level's cover, and watches it crash.
    void watchCrash(const std::string& level);

    /// The steps of a shortest way from the hero's tile; nothing when there is none.
    std::optional<std::vector<Point>> findWay(const std::function<bool(Tile)>& isGoal) const;
    /// The way to push from that tile so as to meet an actor of that name.
    std::optional<Point> wayToMeet(Tile from, const std::string& name) const;

private:
    bool canWalk() const;
    void stepToward(const std::function<bool(Tile)>& isGoal);
    void tapDialog();

    Player& _player;
};

}
