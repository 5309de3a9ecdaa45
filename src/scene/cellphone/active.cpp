/*
 * Plays the conversation of an answered call and then ends it in stages. onCreate takes the
 * dialog's name from the active call and onEnter shows that dialog. When the dialog reports that
 * no queries are left, a closing sound plays, and after a silence and a darkening veil showEnded
 * closes the dialog. Only then does a back button appear, which hangs up.
 */
#include "game/chat/chat.h"
#include "game/dialog/dialog_overlay.h"
#include "game/ui/ui.h"
#include "scene/cellphone/phone_scene.h"

namespace nightfolio {
namespace {

constexpr double silenceTime = 3000;
constexpr double veilTime = 800;

/// An answered call. It cannot be left until its conversation has run out.
class Active final : public PhoneScene {
    using PhoneScene::PhoneScene;

    void onCreate() override {
        require(game.phone.hasActiveCall(), "No call is active");
        const Call& call = *game.phone.getActiveCall();
        // Kept as a copy, so that onEnter and onDidExit need not ask the phone for the call again.
        _dialogName = call.dialogName;
        addBackground(image("incoming/background.jpg"));
        addPicture(image("active/active_call_background.png"), {222, 104, 126, 43});
        _status = addText(tr("Phone.ActiveCall"), {230, 107, 110, 25}, 12, {0, 1, 0}, TextAlign::center);
        addText(game.phone.describeCaller(call.caller), {230, 125, 110, 25}, 12, white, TextAlign::center);
    }

    void onEnter() override {
        game.dialog.show(
            {.scene = this, .name = _dialogName, .darkenScene = false, .autoReturn = false, .autoDismiss = false});
    }

    void onDidExit() override { game.chat.dismissDialog(_dialogName); }

    void triggerEvent(const SceneEvent& event) override {
        // The other events are ignored. From this one to showEnded it takes about 3.8 seconds:
        // 3000 of silence and 800 of veil.
        if (event.type != SceneEvent::Type::dialogNoQueries) return;
        game.stage.play(game.stage.phoneCloseSound);
        timeline.after(silenceTime, [this] {
            const auto veil = addToScene(game.ui.newRectFullScreen({0, 0, 0, 0}));
            timeline.tween(veil, {.alpha = 0.5, .time = veilTime, .onComplete = [this] { showEnded(); }});
        });
    }

    void showEnded() {
        game.dialog.close();
        _status->changeProperty({.text = tr("Phone.CallEnded"), .color = Color{0.78, 0, 0}});
        addBackButton([this] { game.phone.hangUp(); });
    }

    std::string _dialogName;
    Ref<TextBox> _status;
};

const RegisterScene<Active> registered{"scene.cellphone.active"};

}
}
