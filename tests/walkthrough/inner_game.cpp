/*
 * Plays the inner game by pad, A button and taps, judging from the live scene what to do next.
 * Walking is a loop that searches the tiles for a shortest way, takes its first step and searches
 * again, so people who have moved meanwhile are allowed for. Reading is another loop, which taps
 * conversations away until a condition holds. Both loops give up after `mostSteps` rounds. The
 * walks need a loaded map, so `start` or `waitForMap` comes before them, and they return false
 * once the hero can't be steered.
 */
#include "walkthrough/inner_game.h"

#include <deque>

#include "game/flow.h"
#include "platform/platform.h"

namespace nightfolio::walkthrough {
namespace {

using innergame::Actor;

// One tile along each axis and no diagonals. The order breaks ties, both between equally short
// ways and between two neighbours that `wayToMeet` could choose.
constexpr std::array<Point, 4> ways{{{0, -1}, {1, 0}, {0, 1}, {-1, 0}}};
constexpr int mostSteps = 2000;
constexpr double readingPause = 250;
/// In the conversation box, away from the back button.
constexpr Point dialogSpot{285, 90};

// Searches depth first, and goes on below an actor that matches, so actors nested in others are
// found too.
void collectActors(DisplayObject& object, const std::string& name, std::vector<Ref<Actor>>& found) {
    auto* actor = dynamic_cast<Actor*>(&object);
    if (actor && (name.empty() || actor->myName == name)) found.emplace_back(actor);
    for (const auto& child : object.children()) collectActors(*child, name, found);
}

}

// Looked up afresh on each call, because the current scene can change during any wait. Don't keep
// the pointer across one.
const innergame::InnerGameManager* InnerGamePlayer::manager() const {
    return dynamic_cast<const innergame::InnerGameManager*>(_player.game().platform.scenes.currentScene());
}

std::string InnerGamePlayer::map() const {
    return manager() ? manager()->mapName() : "";
}

Ref<innergame::Player> InnerGamePlayer::hero() const {
    return manager() ? manager()->getPlayer() : nullptr;
}

std::vector<Ref<Actor>> InnerGamePlayer::actors(const std::string& name) const {
    std::vector<Ref<Actor>> found;
    if (manager()) collectActors(*manager()->sceneLayer, name, found);
    return found;
}

// Casts to the wider screen type, not to the manager, so that conversations can also be read on
// screens where `manager()` is null.
std::string InnerGamePlayer::dialog() const {
    const auto* screen = dynamic_cast<const innergame::InnerGameScreen*>(_player.game().platform.scenes.currentScene());
    return screen ? screen->dialogs.currentName() : "";
}

// Stages that are already past are skipped: the cover is touched if it shows, and `readUntil`
// returns at once outside the intro. In the last wait a null manager counts as loaded, or a
// minigame would never be ready.
void InnerGamePlayer::start() {
    _player.watchUntil([this] { return _player.scene().starts_with("innergame."); }, "the inner game");
    if (_player.isIn("innergame.cover")) _player.touchPicture("innergame/play.png");
    readUntil([this] { return !_player.isIn("innergame.intro"); }, "the intro to end");
    _player.waitUntil([this] { return !_player.game().flow.isFading() && !(manager() && manager()->isLoading()); },
                      "the level to load");
}

void InnerGamePlayer::openLaptop(const std::string& scene, Point laptop) {
    _player.settle();
    if (!_player.scene().starts_with("innergame.")) {
        _player.goTo(scene);
        _player.touch(laptop);
    }
    start();
}

void InnerGamePlayer::waitForMap(const std::string& name) {
    // The name is compared first to guard the pointer: `map()` is empty without a manager, so a
    // name that isn't empty can't match then.
    _player.waitUntil([&] { return map() == name && !manager()->isLoading(); }, "the map " + name);
}

void InnerGamePlayer::readDialog() {
    const std::string name = dialog();
    if (name.empty()) _player.giveUp("a conversation");
    // Ends when the name changes, whether to nothing or to another conversation.
    readUntil([&] { return dialog() != name; }, "the end of " + name);
}

void InnerGamePlayer::readUntil(const Player::Condition& condition, const std::string& what) {
    for (int taps = 0; taps < mostSteps; ++taps) {
        // Wakes for either event, then tests the condition before tapping. A conversation that is
        // open when the condition comes true is therefore left for the caller.
        _player.watchUntil([&] { return condition() || !dialog().empty(); }, what);
        if (condition()) return;
        tapDialog();
    }
    _player.giveUp(what);
}

void InnerGamePlayer::tapDialog() {
    _player.wait(readingPause);
    // Asked again after the pause, as the conversation may have closed by itself and the tap would
    // land on something else.
    if (!dialog().empty()) _player.tap(dialogSpot);
}

void InnerGamePlayer::holdPad(Point direction) {
    const auto pad = _player.findPicture("dpad/big_circle.png");
    if (!pad) _player.giveUp("the pad");
    // Presses 30 units from the middle, so {1, 0} lands at 30 to the right of it. The finger stays
    // down until the caller lifts it.
    _player.down(pad->center() + direction * 30);
}

void InnerGamePlayer::step(Point direction) {
    holdPad(direction);
    _player.up();
    // The hero walks on after the finger is lifted. He can also vanish, as when the map changes,
    // and that ends the step too.
    _player.waitUntil([this] { return !hero() || !hero()->isWalking(); }, "the step to end");
}

void InnerGamePlayer::pressA() {
    const auto button = _player.findPicture("dpad/a_button.png");
    if (!button) _player.giveUp("the A button");
    _player.tap(button->center());
}

bool InnerGamePlayer::walkTo(Tile tile) {
    for (int steps = 0; steps < mostSteps; ++steps) {
        // Arrival is tested before `canWalk`, so reaching the tile counts even when a conversation
        // opens on it.
        if (hero() && hero()->tile() == tile) return true;
        if (!canWalk()) return false;
        stepToward([&](Tile each) { return each == tile; });
    }
    _player.giveUp("a way to the tile " + std::to_string(tile.x) + ", " + std::to_string(tile.y));
}

bool InnerGamePlayer::use(const std::string& name) {
    for (int steps = 0; steps < mostSteps; ++steps) {
        if (!canWalk()) return false;
        if (const auto& object = hero()->getActionObject(); object && object->myName == name) {
            pressA();
            return true;
        }
        // Beside the target, this pushes towards it, and the next round sees whether it has become
        // the action object. From further off, it heads for the nearest tile from which such a
        // push would meet it.
        const auto way = wayToMeet(hero()->tile(), name);
        way ? step(*way) : stepToward([&](Tile each) { return wayToMeet(each, name).has_value(); });
    }
    _player.giveUp("a way to " + name);
}

void InnerGamePlayer::talkTo(const std::string& name) {
    if (!use(name)) _player.giveUp("an undisturbed walk to " + name);
    readDialog();
}

void InnerGamePlayer::takePortal(const std::string& name, const std::string& destination) {
    if (!use(name)) _player.giveUp("an undisturbed walk to " + name);
    waitForMap(destination);
}

void InnerGamePlayer::watchCrash(const std::string& level) {
    readUntil([&] { return _player.game().innergame.hasSeenCover(level); }, "the level " + level + " to crash");
    _player.settle();
}

// A breadth-first search, so the first goal taken from the queue is a nearest one. `cameBy` marks
// the tiles seen and holds the step that led into each. An empty list means the hero is already
// there, unlike nullopt. There must be a hero, and obstacles must enclose the map, or a search for
// an unreachable goal would not end.
std::optional<std::vector<Point>> InnerGamePlayer::findWay(const std::function<bool(Tile)>& isGoal) const {
    const Ref<innergame::Player> walker = hero();
    const Tile first = walker->tile();
    std::map<std::pair<double, double>, Point> cameBy{{{first.x, first.y}, {}}};
    for (std::deque<Tile> open{first}; !open.empty(); open.pop_front()) {
        Tile tile = open.front();
        if (isGoal(tile)) {
            std::vector<Point> steps;
            // Walks back from the goal, putting each step in front. From (1, 2) to (3, 2), the
            // goal was entered by {1, 0}, and so was (2, 2), which gives two steps to the right.
            for (; tile != first; tile = tile - steps.front()) steps.insert(steps.begin(), cameBy.at({tile.x, tile.y}));
            return steps;
        }
        for (const Point way : ways) {
            const Tile next = tile + way;
            if (cameBy.contains({next.x, next.y}) || walker->obstacle(tile, way)) continue;
            cameBy[{next.x, next.y}] = way;
            open.push_back(next);
        }
    }
    return std::nullopt;
}

std::optional<Point> InnerGamePlayer::wayToMeet(Tile from, const std::string& name) const {
    for (const Point way : ways) {
        const auto found = hero()->obstacle(from, way);
        if (found && found->actor && found->actor->myName == name) return way;
    }
    return std::nullopt;
}

bool InnerGamePlayer::canWalk() const {
    // The order matters: a hero implies a manager, so the later calls on `manager()` have
    // something to point at.
    return hero() && hero()->isDpadEnabled() && dialog().empty() && !manager()->isLoading() && manager()->isOnStage();
}

/// With no way at the moment, it waits for whoever blocks it to move on.
void InnerGamePlayer::stepToward(const std::function<bool(Tile)>& isGoal) {
    const auto way = findWay(isGoal);
    // An empty way also waits, since there is no first step to take.
    way && !way->empty() ? step(way->front()) : _player.wait(readingPause);
}

}
