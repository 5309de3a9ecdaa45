/*
 * Runs the life of one conversation over a scene: opening hides the HUD, darkens the scene if
 * asked and starts the view, and closing undoes this and reports to the scene. The options are
 * kept while it is open, since they decide what closing does.
 */
#include "game/dialog/dialog_overlay.h"

#include "game/chat/chat.h"
#include "game/dialog/darkening.h"
#include "game/dialog/dialog_view.h"
#include "game/flow.h"
#include "game/ui/scene.h"
#include "game/ui/ui.h"

namespace nightfolio {

void DialogOverlay::show(DialogOverlayOptions options) {
    require(options.scene != nullptr, "A conversation needs a scene");
    if (_game.flow.isLeaving()) return;
    // The old overlay's return would rebuild the scene under the new one.
    _options.autoReturn = false;
    close();

    _options = std::move(options);
    _hasRunOut = false;
    Dialog& dialog = _game.chat.initiateDialog(_options.name);
    _game.hud.hide();
    _options.scene->hideHUD();
    _view = _game.ui.stageRoot().add<DialogView>(
        _game, dialog, DialogView::Hooks{.onNoQuestions = [this] { onNoQuestions(); }, .onBack = [this] { close(); }});
    const auto begin = [view = _view] { view->begin(); };
    if (!_options.darkenScene) return begin();
    _darkening = darkenScene(*_options.scene, _options.objects, begin);
}

void DialogOverlay::onNoQuestions() {
    constexpr double returnDelay = 1500;
    _hasRunOut = true;
    if (_options.autoReturn) _view->timeline().after(returnDelay, [this] { close(); });
    _options.scene->triggerEvent({SceneEvent::Type::dialogNoQueries, _options.name});
}

void DialogOverlay::close(bool fire) {
    if (!isOpen()) return;
    // Taken out first, because the scene may open another conversation when the event below
    // reaches it, and that fills `_options` again.
    const DialogOverlayOptions options = std::exchange(_options, {});
    _view.remove();
    _darkening.remove();
    options.scene->showHUD();
    // During a scene change a return would start a second one. Otherwise `gotoGameScene` calls
    // `close` again through `clearAway`, which ends at once because the view is already removed.
    if (options.autoReturn && !_game.flow.isLeaving()) {
        _game.flow.gotoGameScene(std::string(_game.record().currentScene), Effect::fade, 0);
    }
    if (options.autoDismiss) _game.chat.dismissDialog(options.name);
    if (fire) options.scene->triggerEvent({SceneEvent::Type::dialogDismissed, options.name});
}

}
