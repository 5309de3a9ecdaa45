/*
 * Plays a speech given as scene parameters, then moves on. The background and characters are laid
 * out before entry, and playback starts on entry.
 */
#include "game/chat/chat.h"
#include "game/flow.h"
#include "game/speech/speech_overlay.h"
#include "game/ui/scene.h"

namespace nightfolio {
namespace {

/// A speech as a screen of its own, for the test room.
class SpeechScene final : public Scene {
    using Scene::Scene;

    static constexpr double returnTime = 400;

    void onWillEnter() override {
        const auto* given = params<SpeechParams>();
        require(given != nullptr, "The speech scene needs a speech");
        // Copied into the scene, because nextScene is still needed when the speech ends.
        _params = *given;
        game.hud.hide();
        _speech = &game.chat.initiateSpeech(_params.speechName);
        if (!_speech->backgroundFile.empty()) addBackground(_speech->backgroundFile);
        for (const SpeechCharacter& character : _speech->characters) {
            if (!character.imageFile.empty()) addPicture(character.imageFile, character.box);
        }
    }

    void onEnter() override {
        playSpeech(game, *_speech, [this] {
            // Without a next scene, the player fades back to the scene named in the record.
            if (_params.nextScene) return _params.nextScene();
            game.flow.gotoGameScene(std::string(game.record().currentScene), Effect::fade, returnTime);
        });
    }

    SpeechParams _params;
    // Points at a speech that game.chat hands out, so it is not deleted here. It is set before
    // onEnter() uses it.
    Speech* _speech = nullptr;
};

const RegisterScene<SpeechScene> registered{"scene.game.speech"};

}
}
