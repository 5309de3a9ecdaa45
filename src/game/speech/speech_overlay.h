#pragma once

#include "game/types.h"

namespace nightfolio {

class Game;
class Scene;
class Speech;

struct SpeechOverlayOptions {
    Scene* scene = nullptr;
    /// The speech, such as "ray_police_office".
    std::string name;
    /// Kept lit above the darkening.
    std::vector<Ref<DisplayObject>> objects;
    /// What follows the last line.
    Action nextScene;
};

/// Plays one speech over a scene:
///
///     game.speech.start({.scene = this, .name = "ray_police_office", .objects = {dov, zevedo}});
class SpeechOverlay {
public:
    explicit SpeechOverlay(Game& game) : _game(game) {}

    void start(const SpeechOverlayOptions& options);
    /// Cuts the speech short, without completing it. Every scene change calls it.
    void close();
    bool isOpen() const { return static_cast<bool>(_touchLayer); }

private:
    Game& _game;
    Scene* _scene = nullptr;
    Ref<Rect> _touchLayer;
    Ref<Rect> _darkening;
};

/// Shows the speech's remaining lines as captions, one after another, and calls back after the last.
void playSpeech(Game& game, Speech& speech, const Action& onEnd);

}
