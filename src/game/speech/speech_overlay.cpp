/*
 * Plays a speech as a chain of captions over a darkened scene whose HUD is hidden and whose
 * touches are blocked. The touch layer marks the overlay as open, and close() undoes the setup.
 */
#include "game/speech/speech_overlay.h"

#include "game/chat/chat.h"
#include "game/dialog/darkening.h"
#include "game/flow.h"
#include "game/ui/scene.h"
#include "game/ui/ui.h"

namespace nightfolio {

// Each caption's callback shows the next line. It holds game and speech by reference, so both must
// outlive the caption; onEnd is copied.
void playSpeech(Game& game, Speech& speech, const Action& onEnd) {
    const SpeechLine* line = speech.nextLine();
    if (!line) return onEnd();
    game.hud.showCaption({.text = line->text, .who = line->character, .callback = [&game, &speech, onEnd] {
                              // A scene change takes the caption away too, and that is not the player reading on.
                              if (!game.flow.isLeaving()) playSpeech(game, speech, onEnd);
                          }});
}

void SpeechOverlay::start(const SpeechOverlayOptions& options) {
    require(options.scene != nullptr, "A speech needs a scene");
    close();
    Speech& speech = _game.chat.initiateSpeech(options.name);
    _scene = options.scene;
    _game.hud.hide();
    _scene->hideHUD();
    _touchLayer = _game.ui.newTouchFullScreen();
    _touchLayer->swallowTouches();
    const Action onEnd = [this, nextScene = options.nextScene] {
        // Closed first, so the HUD is back and a follow-up may start another speech.
        close();
        if (nextScene) nextScene();
    };
    _darkening = darkenScene(*_scene, options.objects, [this, &speech, onEnd] { playSpeech(_game, speech, onEnd); });
}

void SpeechOverlay::close() {
    // Also keeps _scene from being used before the first start().
    if (!isOpen()) return;
    _touchLayer.remove();
    _darkening.remove();
    _game.hud.destroyCaption();
    _scene->showHUD();
}

}
