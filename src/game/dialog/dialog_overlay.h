#pragma once

#include "game/types.h"

namespace nightfolio {

class DialogView;
class Game;
class Scene;

struct DialogOverlayOptions {
    Scene* scene = nullptr;
    /// The conversation, such as "others.nurse".
    std::string name;
    /// Kept lit above the darkening.
    std::vector<Ref<DisplayObject>> objects;
    bool darkenScene = true;
    /// Closes by itself soon after the last question, and enters the current game scene again whenever it closes.
    bool autoReturn = true;
    /// Dismisses the conversation whenever it closes.
    bool autoDismiss = true;
};

/// Plays one conversation over a scene, and tells it `dialogNoQueries` and `dialogDismissed` through `triggerEvent`:
///
///     game.dialog.show({.scene = this, .name = "others.office_guard", .objects = {guard}});
class DialogOverlay {
public:
    explicit DialogOverlay(Game& game) : _game(game) {}

    /// Takes the place of an open one. Refused once a scene change has begun.
    void show(DialogOverlayOptions options);
    /// `fire` false keeps `dialogDismissed` from the scene. Every scene change calls it so.
    void close(bool fire = true);
    bool isOpen() const { return static_cast<bool>(_view); }
    /// Whether the open conversation has nothing left to say or ask.
    bool hasRunOut() const { return isOpen() && _hasRunOut; }

private:
    void onNoQuestions();

    Game& _game;
    DialogOverlayOptions _options;
    Ref<DialogView> _view;
    Ref<Rect> _darkening;
    bool _hasRunOut = false;
};

}
