#pragma once

#include <memory>

#include "game/device.h"
#include "game/state/game_state.h"
#include "game/state/story_records.h"
#include "game/types.h"
#include "platform/random.h"

namespace platform {
class LocalGameServices;
class Platform;
struct KeyEvent;
}

namespace nightfolio {

class Achievements;
class Analytics;
class Chat;
class DialogOverlay;
class Flow;
class Fonts;
class Hud;
class I18n;
class Instructions;
class Inventory;
class Logic;
class Maps;
class Particles;
class Phone;
class SpeechOverlay;
class Stage;
class Ui;
struct SceneEvent;

/// Owns one run of the game: the saved record and every module. Include the header of a module to call it.
class Game {
    std::vector<std::shared_ptr<void>> _modules;
    mutable GameState _record;  ///< Mutable only because its parts are made when first looked at.
    bool _hasChanged = false;

public:
    explicit Game(platform::Platform& platform);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    /// Loads any saved game, so that its mute setting holds from the first note, and opens the main menu.
    void start();

    const GameState& record() const { return _record; }
    /// The record, marked as changed.
    GameState& edit();
    /// A module's or a scene's own fields: see `GameState::part`. Hold no reference across a callback.
    template <class Record>
    const Record& record() const {
        return _record.part<Record>();
    }
    template <class Record>
    Record& edit() {
        return edit().part<Record>();
    }
    void markAsChanged() { _hasChanged = true; }
    bool isChapter(Chapter chapter) const { return _record.currentChapter == chapter; }

    bool isActive() const { return _record.isActive; }
    /// Writes the record if a game is active and something changed. After a failure the next call tries again.
    void save();
    /// False also for a file that cannot be played, which is left as it is until a new game moves it aside.
    bool hasSavedGame() const;
    bool load();
    void startNew();
    void startNewAndGo();
    /// Resumes the game where the record stands.
    void go();

    /// Tells the current scene.
    void triggerEvent(const SceneEvent& event);

    platform::Platform& platform;
    platform::Random& random;
    const Device device;
    StateValues state{*this};
    StoryEvents events{*this};
    Puzzles puzzles{state};
    InnerGameLevels innergame{*this};
    I18n& i18n;
    Fonts& fonts;
    Stage& stage;
    Particles& particles;
    Analytics& analytics;
    platform::LocalGameServices& services;
    Achievements& achievements;
    Ui& ui;
    Hud& hud;
    Inventory& inventory;
    Phone& phone;
    Maps& maps;
    Instructions& instructions;
    Flow& flow;
    Chat& chat;
    DialogOverlay& dialog;
    SpeechOverlay& speech;
    Logic& logic;

private:
    template <class Module, class... Arguments>
    Module& own(Arguments&&... arguments);
    std::optional<GameState> readSavedGame() const;
    /// Before a new game takes its place: a file that this version cannot play may still hold a game worth having.
    void keepUnplayableSave() const;
    void onKey(const platform::KeyEvent& event);
};

}
