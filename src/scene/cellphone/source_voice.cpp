/*
 * Acts out voice recognition with timers alone: the mic lights up, two wave pictures alternate,
 * and the command is accepted after a fixed count of pulses. What follows comes from the params,
 * an optional action and the next scene, so the screen itself knows nothing of the story around
 * it.
 */
#include "scene/cellphone/tracking_scene.h"

namespace nightfolio {
namespace {

constexpr double pauseBeforeListening = 500;
constexpr int pulses = 10;
constexpr double acceptedTime = 2500;

/// The Source listens to a spoken command.
class Voice final : public TrackingScene {
    using TrackingScene::TrackingScene;

    void onCreate() override {
        addBackground(image("source/background.jpg"));
        _mic = addPicture(image("source/voice/mic_off.png"), {239, 148, 93, 93});
        _waves = {addHiddenPicture(image("source/voice/wave1.png"), {165, 254, 237, 36}),
                  addHiddenPicture(image("source/voice/wave2.png"), {165, 254, 237, 36})};
    }

    void onEnter() override {
        require(params<VoiceRecognitionParams>() != nullptr, "The voice screen needs a scene to go on to");
        timeline.after(pauseBeforeListening, [this] { startPulse(); });
    }

    void startPulse() {
        _mic->setImage(image("source/voice/mic_on.png"));
        // Both waves start hidden, so one must be shown first; swapping two equal flags would
        // change nothing.
        _waves[0]->isVisible = true;
        _pulsesLeft = pulses;
        const Action pulse = [this] {
            std::swap(_waves[0]->isVisible, _waves[1]->isVisible);
            if (--_pulsesLeft == 0) onVoiceComplete();
        };
        // The interval is drawn once per run, so the beat is even: ten pulses last 0.5 to 1.5
        // seconds.
        timeline.every(game.random.integer(50, 150), pulse, pulses);
    }

    void onVoiceComplete() {
        addLine("Voice command accepted", 100, 22);
        _mic->setImage(image("source/voice/mic_off.png"));
        for (const auto& wave : _waves) wave.remove();
        // The command is copied now for use 2.5 seconds later. Its action may be empty, and runs
        // before the scene change.
        timeline.after(acceptedTime, [this, command = *params<VoiceRecognitionParams>()] {
            if (command.onComplete) command.onComplete();
            game.flow.gotoGameScene(command.nextScene);
        });
    }

    Ref<Picture> _mic;
    std::array<Ref<Picture>, 2> _waves;
    int _pulsesLeft = 0;
};

const RegisterScene<Voice> registered{"scene.cellphone.source_voice"};

}
}
