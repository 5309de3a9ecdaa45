/*
 * Holds story conditions that draw on several parts of the game at once: calls, events, puzzles,
 * inventory and chat. The methods keep no state of their own; they read the game's records and
 * answer with captions, events, places or achievements. Scenes call them at moments when a
 * condition may have come true, and a check whose condition fails simply returns.
 */
#include "game/logic.h"

#include "game/achievements/achievements.h"
#include "game/chat/chat.h"
#include "game/game.h"
#include "game/hud.h"
#include "game/inventory/inventory.h"
#include "game/maps/maps.h"
#include "game/phone/phone.h"
#include "game/stage/stage.h"

namespace nightfolio {

void Logic::checkAfterRayHireCall() {
    if (!_game.isChapter(Chapter::chapter1) || !_game.phone.hasPickedUpCall("ray.hire")) return;
    // The result of `trigger` is the gate: when it is false, the place and the caption are
    // skipped. The chapter and the call are tested first, so that a check made too early does not
    // use up the event.
    if (!_game.events.trigger("apartment.after_ray_call")) return;
    _game.maps.addKnownPlace("office");
    _game.hud.showCaption({.text = "Give me a break, what a dick! But a client is a client.", .time = 3000});
}

// The door's event is recorded only when the caption chain ends, not when it starts. A chain that
// was cut short can therefore play again while the call is still active.
void Logic::startMentalRoomZorevCall() {
    constexpr const char* doorUnlocked = "hospital.mental_room.door_unlocked";
    if (!_game.phone.isActiveCall("zorev.mental") || _game.events.isTriggered(doorUnlocked)) return;
    _game.hud.showCaptionChain(
        {.chain = {{"George? Don't talk, just listen. You're on speaker, so try to look sedated.", "zorev"},
                   {"Zorev? The doctor says I made you up. He has charts.", "divavo"},
                   {"Charming. Would a figment sit up all night worrying about you? I'm as real as you need me to be.",
                    "zorev"},
                   {"Who do you think smuggled your phone into that room? It wasn't the tooth fairy.", "zorev"},
                   {"Remember that backdoor trick of yours? It got me into the hospital's main computer.", "zorev"},
                   {"I'm opening your door now. Walk, don't run, and stay out of sight.", "zorev"}},
         .filterTouch = true,
         .callback = [this] {
             _game.events.trigger(doorUnlocked);
             _game.stage.play(_game.stage.doorUnlockSound);
         }});
}

void Logic::startConferenceAlarm() {
    _game.stage.playAmbience("assets/sounds/game/conference/fire_alarm.mp3");
    _game.stage.setChannelVolume(Stage::AmbienceMusicChannel, 0.2F);
}

// The findings live in four places: two puzzles, a level of the inner game and the inventory. One
// missing is enough for false.
bool Logic::areCubiclesSearched() const {
    return _game.puzzles.hasFinished("cubicles.computer") && _game.puzzles.hasFinished("cubicles.keys") &&
           _game.innergame.hasFinishedLevel("office") && _game.inventory.hasPickedUpItem("Devove.Fob");
}

void Logic::checkCubiclesAchievement() {
    if (areCubiclesSearched()) _game.achievements.unlock("achievementCsiInvestigator");
}

// Page 3 is recorded as "i3". The achievement needs six recorded entries, and the test comes after
// the insertion so that the sixth page itself unlocks it.
void Logic::seenGameCatalog(int page) {
    constexpr size_t pages = 6;
    _game.edit().gameCatalog.insert("i" + std::to_string(page));
    if (_game.record().gameCatalog.size() >= pages) _game.achievements.unlock("achievementGameCritic");
}

// Each achievement needs both of its questions in both dialogs, so three out of four unlock
// nothing. The two are tested separately, and one does not rule out the other.
void Logic::checkRayDialogAchievement() {
    const auto asked = [this](const char* dialog, const char* first, const char* second) {
        return _game.chat.isQuestionAsked(dialog, first) && _game.chat.isQuestionAsked(dialog, second);
    };
    if (asked("ray.hire", "who", "onmyway") && asked("ray.office", "yesihave", "whycancel")) {
        _game.achievements.unlock("achievementTheProfessional");
    }
    if (asked("ray.hire", "worth", "wait?") && asked("ray.office", "noway", "allbad")) {
        _game.achievements.unlock("achievementHottempered");
    }
}

// Tests nothing itself: the caller decides that the moment has come.
void Logic::checkEndGameAchievement() {
    _game.achievements.unlock("achievementNoStonesUnturned");
}

}
