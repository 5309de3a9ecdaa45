/*
 * Builds the steps that a checkpoint is made of. Calling one of these functions changes nothing
 * yet: it returns a closure holding copies of its arguments, and the game changes when that
 * closure is run on it. Some steps write straight into the record through `edit`, while others go
 * through the game's own parts, such as its events, inventory or flow. Steps share that one game,
 * so a later one can override an earlier one.
 */
#include "game/checkpoints/checkpoint_settings.h"

#include "game/flow.h"
#include "game/game.h"
#include "game/inventory/inventory.h"
#include "game/maps/maps.h"
#include "game/phone/phone.h"
#include "game/state/office_progress.h"

namespace nightfolio::settings {
namespace {

// `[=]` copies the whole list, not the reference, so the step may outlive the caller's temporary
// names.
Setting forEach(const Names& names, void (*apply)(Game&, const std::string&)) {
    return [=](Game& game) {
        for (const auto& name : names) apply(game, name);
    };
}

}

// Runs strictly in the order given, so the last write wins: chapter4 followed by ending leaves
// ending.
Setting all(std::vector<Setting> settings) {
    return [settings = std::move(settings)](Game& game) {
        for (const Setting& setting : settings) setting(game);
    };
}

Setting chapter(Chapter chapter) {
    return [=](Game& game) { game.edit().currentChapter = chapter; };
}

Setting heading(Chapter chapter) {
    return [=](Game& game) { game.flow.beginChapter(chapter); };
}

Setting scene(const std::string& name) {
    return [=](Game& game) { game.flow.setCurrentGameScene(name); };
}

Setting events(const Names& names) {
    return forEach(names, [](Game& game, const std::string& name) { game.events.trigger(name); });
}

Setting puzzles(const Names& ids) {
    return forEach(ids, [](Game& game, const std::string& id) { game.puzzles.finish(id); });
}

Setting items(const Names& names) {
    return forEach(names, [](Game& game, const std::string& name) { game.inventory.pickUp(name, true); });
}

Setting usedUp(const Names& names) {
    return forEach(names, [](Game& game, const std::string& name) {
        game.inventory.pickUp(name, true);
        game.inventory.discard(name);
    });
}

// A place already on the list is skipped, so overlapping groups are harmless: "office" given twice
// is stored once, where it first stood.
Setting places(const Names& keys) {
    return forEach(keys, [](Game& game, const std::string& key) {
        if (std::ranges::count(game.record().places, key) == 0) game.edit().places.push_back(key);
    });
}

Setting asleep(bool isAsleep) {
    return [=](Game& game) { isAsleep ? game.state.set("story.asleep") : game.state.unset("story.asleep"); };
}

Setting phone(bool isCarried) {
    return [=](Game& game) { game.edit().hasMobilePhone = isCarried; };
}

Setting stopTravel(const std::string& message) {
    return [=](Game& game) { game.maps.stopFastTravel(message); };
}

Setting currentPlace(const std::string& key) {
    return [=](Game& game) { game.edit().currentPlace = key; };
}

Setting followingRay() {
    return [](Game& game) { game.edit<OfficeProgress>().isFollowingRay = true; };
}

// Replaces the whole progress record, so anything `followingRay` set earlier is lost;
// `followingRay` itself changes just its one field.
Setting waitingInRayOffice() {
    return [](Game& game) { game.edit<OfficeProgress>() = {.isCubiclesLocked = true, .isWaitInRayOffice = true}; };
}

Setting contacts(const Names& names) {
    return forEach(names, [](Game& game, const std::string& name) { game.phone.addContact(name); });
}

Setting zorevOnSpeaker() {
    return [](Game& game) {
        game.edit<PhoneRecord>().activeCall = {
            .name = "zorev.mental", .caller = "Zorev", .dialogName = "zorev.mental", .isSpeaker = true};
    };
}

Setting introSeen() {
    return [](Game& game) { game.edit().innergame.intro = true; };
}

Setting finishedLevel(const std::string& level) {
    return [=](Game& game) { game.innergame.finishLevel(level); };
}

// The map is written after the level is chosen, so a named map has the last word; an empty one
// leaves the map untouched here.
Setting playing(const std::string& level, const std::string& map) {
    return [=](Game& game) {
        game.innergame.setCurrentLevel(level);
        if (!map.empty()) game.edit().innergame.currentMap = map;
    };
}

Setting intoLevel(const std::string& level) {
    return [=](Game& game) { game.flow.gotoInnerGame(level); };
}

Setting intoMinigame(const std::string& level, const std::string& screen) {
    return [=](Game& game) {
        game.innergame.setCurrentLevel(level);
        game.flow.gotoInnerGameScene(screen, Effect::fade, 0);
    };
}

}
