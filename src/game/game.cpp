/*
 * Builds the game's modules, ties them to the platform's events, and keeps the record of the story
 * with its save file. Modules read the record through `record` and change it through `edit`, which
 * marks it for the next save. Starting, resuming and restarting all end in a scene change through
 * `flow`, and keys are offered to the services, then to the front scene.
 */
#include "game/game.h"

#include "game/achievements/achievements.h"
#include "game/achievements/catalogue.h"
#include "game/analytics/analytics.h"
#include "game/build_settings.h"
#include "game/chat/chat.h"
#include "game/dialog/dialog_overlay.h"
#include "game/flow.h"
#include "game/hud.h"
#include "game/i18n.h"
#include "game/instructions.h"
#include "game/inventory/inventory.h"
#include "game/logic.h"
#include "game/maps/maps.h"
#include "game/particles/particles.h"
#include "game/phone/phone.h"
#include "game/speech/speech_overlay.h"
#include "game/stage/stage.h"
#include "game/ui/scene.h"
#include "game/ui/ui.h"
#include "lib/fonts.h"
#include "platform/platform.h"
#include "platform/services/local_game_services.h"

namespace nightfolio {
namespace {

constexpr const char* saveFile = "game.json";

Achievements::Record achievementRecordOf(Game& game) {
    return {[&game](const std::string& identifier) { return game.record().achievements.contains(identifier); },
            [&game](const std::string& identifier) { game.edit().achievements.insert(identifier); }};
}

}

// The shared pointer in `_modules` owns the module, and the reference returned stays valid until
// that entry is popped.
template <class Module, class... Arguments>
Module& Game::own(Arguments&&... arguments) {
    const auto module = std::make_shared<Module>(std::forward<Arguments>(arguments)...);
    _modules.push_back(module);
    return *module;
}

// Members are initialised in the order the class declares them, whatever the order here.
// `_modules` has to be declared before the modules, and each module before those that take it, as
// `services` before `achievements`. Modules given `*this` get a game that is still being built, so
// their constructors must not use members declared later.
Game::Game(platform::Platform& platform)
    : platform(platform),
      random(platform.random),
      device{platform.display.contentArea},
      i18n(own<I18n>(platform.deviceInfo, platform.resources)),
      fonts(own<Fonts>(platform.display, platform.deviceInfo)),
      stage(own<Stage>(platform.mixer, [this] { return _record.isMuted; })),
      particles(own<Particles>(random.fork())),
      analytics(own<Analytics>()),
      services(own<platform::LocalGameServices>(platform.display, platform.serviceStorage, achievementCatalogue())),
      achievements(own<Achievements>(services, build::targetStore, achievementRecordOf(*this))),
      ui(own<Ui>(*this)),
      hud(own<Hud>(*this)),
      inventory(own<Inventory>(*this)),
      phone(own<Phone>(*this)),
      maps(own<Maps>(*this)),
      instructions(own<Instructions>(*this)),
      flow(own<Flow>(*this)),
      chat(own<Chat>(*this)),
      dialog(own<DialogOverlay>(*this)),
      speech(own<SpeechOverlay>(*this)),
      logic(own<Logic>(*this)) {
    platform.scenes.setFactory([this](const std::string& name) { return Scenes::get(name).make(*this); });
    platform.deviceEvents.onKey = [this](const platform::KeyEvent& event) { onKey(event); };
    platform.deviceEvents.onSuspend = [this] { save(); };
    platform.deviceEvents.onExit = [this] {
        save();
        stage.stopAll();
    };
    stage.initialize();
    achievements.initialize();
}

Game::~Game() {
    // The callbacks hold this game, so they go before the modules they use. The modules then go
    // last first, so that one built on another is destroyed before it.
    platform.scenes.setFactory({});
    platform.deviceEvents = {};
    while (!_modules.empty()) _modules.pop_back();
}

void Game::start() {
    // The result can be ignored: without a playable save the record stays as it is, and the menu
    // opens all the same.
    load();
    flow.gotoScene("scene.menu", Effect::fade, 500);
}

GameState& Game::edit() {
    // Marked even if the caller writes nothing, so plain reading belongs to `record`. A reference
    // kept past a save can change the record without the next save noticing, so call this afresh
    // for each change.
    markAsChanged();
    return _record;
}

void Game::save() {
    if (!isActive()) return;
    if (!_hasChanged) return platform::console::print("Saved game has not changed. Skipping saving file.");
    platform::console::print("Saving game state");
    // A failed write leaves the mark set, and the next save tries again.
    _hasChanged = !platform.documents.writeFileAsJson(_record.toJson(), saveFile);
}

bool Game::hasSavedGame() const {
    return readSavedGame().has_value();
}

bool Game::load() {
    auto saved = readSavedGame();
    if (!saved) return false;
    // Replaced once the whole save has been read, so a failed load leaves the record untouched.
    _record = std::move(*saved);
    _hasChanged = false;
    return true;
}

std::optional<GameState> Game::readSavedGame() const {
    platform::console::print("Loading game state");
    const auto text = platform.documents.getFileContents(saveFile);
    if (!text) return std::nullopt;
    try {
        const auto json = Json::decode(*text);
        // Thrown so that bad JSON is reported in the same way as a record `fromJson` rejects;
        // callers get nullopt for both, as for a missing file.
        if (!json) throw SaveFault("it is not JSON");
        return GameState::fromJson(*json);
    } catch (const SaveFault& fault) {
        platform::console::print(std::string("The saved game cannot be played: ") + fault.what());
        return std::nullopt;
    }
}

void Game::keepUnplayableSave() const {
    if (!platform.documents.exists(saveFile) || readSavedGame()) return;
    const auto kept = platform.documents.keepAside(saveFile);
    platform::console::print(kept ? "The saved game that cannot be played is kept as " + kept->string()
                                  : std::string("The saved game that cannot be played could not be kept"));
}

void Game::startNew() {
    // Has to come before the save at the end, which writes to the same file.
    keepUnplayableSave();
    const bool isMuted = _record.isMuted;
    // Closed before the purge, because the open view refers to its conversation and closing may
    // still dismiss it.
    dialog.close(false);
    chat.purgeDialogs();
    // The inner game's map scripts remember their scenes for the run: a new story starts them afresh.
    platform.scenes.forgetScene("scene.innergame.game");
    edit() = GameState::newGame();
    // Muting outlives the story. `edit` has just marked the record, so it is written directly.
    _record.isMuted = isMuted;
    save();
}

void Game::startNewAndGo() {
    startNew();
    go();
}

void Game::go() {
    // A call waiting on the handset opens the phone in place of the current scene.
    if (_record.hasMobilePhone && phone.hasHandsetCall()) return phone.open();
    flow.gotoGameScene(_record.currentScene, Effect::none);
}

void Game::triggerEvent(const SceneEvent& event) {
    if (auto* scene = static_cast<Scene*>(platform.scenes.currentScene())) scene->triggerEvent(event);
}

void Game::onKey(const platform::KeyEvent& event) {
    platform::Scene* scene = platform.scenes.frontScene();
    // The services come first and then the scene; either can use the key up, which ends its way
    // here.
    if (services.key(event) || !scene || scene->key(event)) return;
    // While a change is under way the scene is as good as gone, and touches do not reach it either.
    const bool isChanging = flow.isLeaving() || platform.scenes.isSwitching();
    // Acts on release, so one press of the back key goes back once.
    if (event.name == platform::KeyEvent::back && event.isRelease && !isChanging) scene->backPressed();
}

}
