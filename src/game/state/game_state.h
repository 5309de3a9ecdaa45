#pragma once

#include <any>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/state/fields.h"

namespace nightfolio {

enum class Chapter { chapter1, chapter2, chapter3, chapter4, ending, epilogue };

std::string chapterId(Chapter chapter);
bool isInnerGameLevel(std::string_view level);

/// Which level of the inner game is being played, and where. Its host and its minigames keep records of their own.
struct InnerGameProgress {
    std::optional<std::string> currentLevel;
    /// The minigame screen to resume.
    std::optional<std::string> scene;
    std::optional<std::string> currentMap;
    /// The first two parts of the intro, and all of it, have been seen.
    bool introP1 = false;
    bool introP2 = false;
    bool intro = false;

    void fields(Fields& field);
};

/// All progress, saved whole as game.json.
class GameState {
public:
    bool isActive = false;
    std::string currentScene;
    Chapter currentChapter = Chapter::chapter1;
    bool showChapterHeading = false;
    std::map<std::string, Json> values;
    std::vector<std::string> events;
    std::set<std::string> visitedScenes;
    std::set<std::string> visitedAgainScenes;
    InnerGameProgress innergame;
    bool isMuted = false;
    std::vector<std::string> inventory;
    std::set<std::string> achievements;
    std::set<std::string> gameCatalog;
    bool hasMobilePhone = false;
    std::string currentPlace;
    std::vector<std::string> places;

    static GameState newGame();
    /// Throws a SaveFault for anything that is not a game that can be played.
    static GameState fromJson(const Json& json);
    Json toJson();

    /// The fields that one module or scene owns: any struct with a `fields(Fields&)`, whose keys lie beside the ones
    /// above. Using it here is all it takes to have it saved, loaded and checked.
    template <class Record>
    Record& part() {
        std::any& held = _parts[&kindOf<Record>];
        return held.has_value() ? *std::any_cast<Record>(&held) : held.emplace<Record>();
    }

private:
    struct PartKind {
        explicit PartKind(void (*listFields)(GameState&, Fields&));
        void (*listFields)(GameState&, Fields&);
    };
    template <class Record>
    static void listFieldsOf(GameState& state, Fields& field);
    template <class Record>
    static inline const PartKind kindOf{&listFieldsOf<Record>};
    static std::vector<const PartKind*>& partKinds();

    void fields(Fields& field);

    std::map<const PartKind*, std::any> _parts;
};

template <class Record>
void GameState::listFieldsOf(GameState& state, Fields& field) {
    state.part<Record>().fields(field);
    // A record may also say whether it makes sense beside the rest: `void check(const GameState&, Fields&)`.
    if constexpr (requires(Record record) { record.check(state, field); }) state.part<Record>().check(state, field);
}

}
