/*
 * Builds, saves and loads the whole progress of a game through one list of fields, which serves
 * both directions. Loading fills a fresh state and checks values as they arrive, so the first
 * fault ends it. Records owned by modules register themselves through PartKind objects during
 * static initialisation, and their fields are listed after the state's own, into the same object.
 */
#include "game/state/game_state.h"

#include <algorithm>

#include "game/scene_names.h"

namespace nightfolio {
namespace {

// The order must match the Chapter enum, for a chapter is cast to an index here and back:
// "chapter3" is index 2 both ways.
constexpr std::array<std::string_view, 6> chapterIds{"chapter1", "chapter2", "chapter3",
                                                     "chapter4", "ending",   "epilogue"};
constexpr std::array<std::string_view, 6> innerGameLevels{"office",  "devove",     "studio",
                                                          "zorizov", "conference", "mansion"};

void chapterField(Fields& field, Chapter& chapter) {
    std::string id = field.isReading() ? "" : chapterId(chapter);
    field("currentChapter", id);
    const auto* found = std::ranges::find(chapterIds, id);
    // This has to come before the cast: an unknown id leaves `found` at the end, index 6, which is
    // past the last chapter.
    field.check(found != chapterIds.end(), "currentChapter is not a chapter");
    chapter = static_cast<Chapter>(found - chapterIds.begin());
}

// False is refused because StateValues::set never stores it: a flag that is off has no key. An
// empty list passes.
bool isFlagValue(const Json& value) {
    const auto isNumber = [](const Json& each) { return each.as<double>() != nullptr; };
    return value == Json(true) || isNumber(value) || value.as<std::string>() != nullptr ||
           (value.as<Json::Array>() && std::ranges::all_of(value.items(), isNumber));
}

}

std::string chapterId(Chapter chapter) {
    return std::string(chapterIds.at(static_cast<size_t>(chapter)));
}

bool isInnerGameLevel(std::string_view level) {
    return std::ranges::count(innerGameLevels, level) > 0;
}

void InnerGameProgress::fields(Fields& field) {
    field("currentLevel", currentLevel);
    field("scene", scene);
    field("currentMap", currentMap);
    field("introP1", introP1);
    field("introP2", introP2);
    field("intro", intro);
    // An absent level or scene passes these checks, as a new game has neither.
    field.check(!currentLevel || isInnerGameLevel(*currentLevel), "currentLevel is not a level");
    field.check(!scene || (isScene(*scene) && fullSceneName(*scene).starts_with("scene.innergame.")),
                "scene is not a screen of the inner game");
}

GameState GameState::newGame() {
    GameState state;
    state.isActive = true;
    state.currentScene = "game.apartment.room";
    state.currentPlace = "apartment";
    state.showChapterHeading = true;
    state.values["story.asleep"] = true;
    state.places = {"apartment"};
    return state;
}

GameState GameState::fromJson(const Json& json) {
    if (!json.as<Json::Object>()) throw SaveFault("it is not a record");
    GameState state;
    Fields field = Fields::reading(json.members());
    state.fields(field);
    return state;
}

Json GameState::toJson() {
    Json::Object members;
    Fields field = Fields::writing(members);
    fields(field);
    return members;
}

void GameState::fields(Fields& field) {
    field("isActive", isActive);
    // The member starts as false, so a file that lacks it is refused as well. Checks act only when
    // reading, so toJson never fails here.
    field.check(isActive, "isActive is not true");
    field("currentScene", currentScene);
    field.check(isResumableScene(currentScene), "currentScene is not a scene of the story");
    chapterField(field, currentChapter);
    field("showChapterHeading", showChapterHeading);
    field("values", values);
    for (const auto& [key, value] : values)
        field.check(isFlagValue(value), "the value of " + key + " has the wrong type");
    field("events", events);
    field("visitedScenes", visitedScenes);
    field("visitedAgainScenes", visitedAgainScenes);
    field("innergame", innergame);
    field("isMuted", isMuted);
    field("inventory", inventory);
    field("achievements", achievements);
    field("gameCatalog", gameCatalog);
    field("hasMobilePhone", hasMobilePhone);
    field("currentPlace", currentPlace);
    field("places", places);
    // Calling part() makes a default record where there is none yet, so every registered kind is
    // listed. Coming last, a record's own check sees the fields above already read, but a part
    // later in this list still has its defaults.
    for (const PartKind* kind : partKinds()) kind->listFields(*this, field);
}

GameState::PartKind::PartKind(void (*listFields)(GameState&, Fields&)) : listFields(listFields) {
    partKinds().push_back(this);
}

/// Filled before `main` starts, like the registries.
std::vector<const GameState::PartKind*>& GameState::partKinds() {
    // Being local, the list is built on first use, so it exists for whichever PartKind is
    // constructed first.
    static std::vector<const PartKind*> kinds;
    return kinds;
}

}
