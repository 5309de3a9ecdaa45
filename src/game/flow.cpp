/*
 * Carries out scene changes in a fixed order: mark the change as begun, save, clear the overlays,
 * start the music, then switch at once or at the middle of a fade. The story, inner game and
 * screen helpers prepare the record or the parameters and then use that path; the test scene goes
 * around it. `_isLeaving` tells the overlays that a change is under way.
 */
#include "game/flow.h"

#include "game/analytics/analytics.h"
#include "game/dialog/dialog_overlay.h"
#include "game/game.h"
#include "game/hud.h"
#include "game/inventory/inventory.h"
#include "game/phone/phone.h"
#include "game/scene_names.h"
#include "game/speech/speech_overlay.h"
#include "game/stage/stage.h"
#include "game/ui/ui.h"
#include "platform/platform.h"

namespace nightfolio {

void Flow::gotoScene(const std::string& name, const SceneOptions& options) {
    const std::string target = fullSceneName(name);
    // Set before `clearAway`, because closing a conversation would otherwise enter the current
    // game scene on its own in the middle of this change.
    _isLeaving = true;
    _game.save();
    clearAway();
    _game.stage.playGameMusic(target);
    _game.analytics.logEvent("goto." + target);
    if (options.effect == Effect::fade) {
        fadeTo(target, options);
    } else {
        switchTo(target, options);
    }
    // Catches what changed since the first save; with no change nothing is written.
    _game.save();
}

void Flow::gotoScene(const std::string& name, Effect effect, double time) {
    gotoScene(name, {effect, time});
}

void Flow::gotoGameScene(const std::string& name, Effect effect, std::optional<double> time) {
    constexpr double headingTime = 4000;
    const std::string target = fullSceneName(name);
    if (_game.record().showChapterHeading) {
        // The heading's callback makes this same call again, and it gets past this branch once
        // `showChapterHeading` has been cleared, which is not done here. The unset time is passed
        // on as it is: by default the heading takes 4000 and the scene after it 200.
        const ChapterParams params{_game.record().currentChapter, [=, this] { gotoGameScene(target, effect, time); }};
        return gotoScene("game.chapter", {Effect::fade, time.value_or(headingTime), params});
    }
    GameState& record = _game.edit();
    // The first visit goes into one set and the second into the other; a third changes neither.
    if (!record.visitedScenes.insert(target).second) record.visitedAgainScenes.insert(target);
    // Recorded before `gotoScene`, whose first save then already holds the new scene, even if the
    // fade is cut short.
    record.currentScene = target;
    _game.phone.refresh();
    gotoScene(target, effect, time.value_or(usualTime));
}

void Flow::setCurrentGameScene(const std::string& name) {
    _game.edit().currentScene = name;
}

void Flow::gotoMainMenu(bool quiet) {
    _game.hud.hide();
    gotoScene("menu", quiet ? Effect::none : Effect::fade, 300);
}

void Flow::gotoTimedScene(const TimedParams& params) {
    gotoScene("game.timed", {Effect::fade, usualTime, params});
}

void Flow::gotoDoor(const DoorParams& params, Effect effect) {
    gotoScene("game.door", {effect, usualTime, params});
}

void Flow::gotoVoiceRecognitionScene(const VoiceRecognitionParams& params) {
    gotoScene("cellphone.source_voice", {Effect::none, 0, params});
}

void Flow::gotoInnerGame(const std::string& level, Effect effect, double time) {
    require(isInnerGameLevel(level), "The inner game has no level " + level);
    // A level that is current but unfinished resumes at its saved scene, or at the game itself if
    // none is saved. Any other level starts from its cover.
    const bool isUnderWay = _game.innergame.isCurrentLevel(level) && !_game.innergame.hasFinishedLevel(level);
    gotoScene(isUnderWay ? _game.record().innergame.scene.value_or("innergame.game") : "innergame.cover",
              {effect, time, InnerGameParams{level}});
}

void Flow::gotoInnerGameScene(const std::string& name, Effect effect, double time) {
    // Remembered so that `gotoInnerGame` can come back to it.
    _game.edit().innergame.scene = name;
    gotoScene(name, effect, time);
}

void Flow::gotoInnerGameMap(const std::string& level, const std::string& map, Effect effect, double time) {
    // Forgetting the scene makes a level under way resume in "innergame.game", on the new map.
    _game.edit().innergame.scene.reset();
    _game.edit().innergame.currentMap = map;
    gotoInnerGame(level, effect, time);
}

void Flow::gotoSpeech(const std::string& name, Action nextScene) {
    gotoScene("game.speech", {Effect::fade, usualTime, SpeechParams{name, std::move(nextScene)}});
}

void Flow::gotoTestScene(const TestSceneParams& params) {
    _game.platform.scenes.changeScene("scene.test", {Effect::fade, usualTime, params});
}

void Flow::gotoDialog(const std::string& dialogName) {
    gotoScene("game.dialog", {Effect::fade, usualTime, DialogParams{dialogName}});
}

void Flow::beginChapter(Chapter chapter) {
    _game.edit().currentChapter = chapter;
    _game.edit().showChapterHeading = true;
}

void Flow::beginChapterAsleep(Chapter chapter, const std::string& place, const std::string& scene) {
    beginChapter(chapter);
    // Stored without being entered: the caller still has to start the change.
    setCurrentGameScene(scene);
    _game.edit().currentPlace = place;
    _game.edit().hasMobilePhone = false;
    _game.state.set("story.asleep");
}

void Flow::cancelFade() {
    _fadeScreen.remove();
}

void Flow::clearAway() {
    // Refused first: closing the briefcase hides the caption, whose callback may ask for another that would outlive
    // the scene.
    _game.hud.disableCaptions();
    _game.ui.enableTouch();
    _game.inventory.close();
    _game.dialog.close(false);
    _game.speech.close();
    _game.hud.hideNotice();
    _game.hud.hideCaption();
}

void Flow::fadeTo(const std::string& name, const SceneOptions& options) {
    cancelFade();
    // The local copy lets the callbacks remove this very screen, even if a new fade has replaced
    // `_fadeScreen` by then.
    const auto screen = _fadeScreen = _game.ui.newRectFullScreen(black);
    screen->alpha = 0;
    screen->hitTestable = true;
    screen->swallowTouches();
    // The usual 200 gives 100 to darken and 100 to clear.
    const double half = options.time / 2;
    screen->tweenTo({.alpha = 1, .time = half, .onComplete = [=, this] {
                         // Just the parameters go on, since the effect and the time are spent on
                         // the fade here.
                         switchTo(name, {.params = options.params});
                         _game.save();
                         screen->tweenTo({.alpha = 0, .time = half, .onComplete = [screen] { screen.remove(); }});
                     }});
}

void Flow::switchTo(const std::string& name, const SceneOptions& options) {
    // Cleared before the switch, so that the new scene can open a conversation, which
    // `DialogOverlay::show` refuses while leaving.
    _isLeaving = false;
    _game.hud.enableCaptions();
    _game.platform.scenes.changeScene(name, options);
}

}
