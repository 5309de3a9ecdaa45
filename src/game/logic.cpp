#include "game/logic.h"

#include "game/achievements/achievements.h"
#include "game/game.h"
#include "game/hud.h"
#include "game/inventory/inventory.h"
#include "game/stage/stage.h"

namespace nightfolio {

void Logic::startConferenceAlarm() {
    _game.stage.playAmbience("assets/sounds/game/conference/fire_alarm.mp3");
    _game.stage.setChannelVolume(Stage::AmbienceMusicChannel, 0.2F);
}

void Logic::checkCubiclesAchievement() {
    if (_game.puzzles.hasFinished("cubicles.computer") && _game.puzzles.hasFinished("cubicles.keys") &&
        _game.innergame.hasFinishedLevel("office") && _game.inventory.hasPickedUpItem("Devove.Fob")) {
        _game.achievements.unlock("achievementCsiInvestigator");
    }
}

void Logic::seenGameCatalog(int page) {
    constexpr size_t pages = 6;
    _game.edit().gameCatalog.insert("i" + std::to_string(page));
    if (_game.record().gameCatalog.size() >= pages) _game.achievements.unlock("achievementGameCritic");
}

void Logic::checkEndGameAchievement() {
    _game.achievements.unlock("achievementNoStonesUnturned");
}

}
