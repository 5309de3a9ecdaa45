/*
 * Plays one conversation as a full scene. `Turns` decides who speaks and what may be asked, and
 * calls back into `say` for spoken lines and `offer` for questions. When a speaker's lines run
 * out, `say` calls `onSaid` and control returns to `Turns`. A touched question goes through
 * `select`, which fades the panel out before it hands the question to `Turns::speak`. `onCreate`
 * has to come before `onEnter`, since it builds the `Turns` that `onEnter` begins.
 */
#include "game/chat/chat.h"
#include "game/dialog/turns.h"
#include "game/flow.h"
#include "game/ui/caption_box.h"
#include "game/ui/scene.h"
#include "game/ui/ui.h"
#include "lib/fonts.h"

namespace nightfolio {
namespace {

/// A conversation as a screen of its own, for the test room. Its lines move on by themselves.
class DialogScene final : public Scene {
    using Scene::Scene;

    static constexpr Box panelBox{108, 226, 354, 106};
    static constexpr Box firstButton{154, 238, 247, 15};
    static constexpr double buttonStep = 22;
    static constexpr double questionTop = 200;
    static constexpr double panelFadeTime = 500;
    static constexpr double pause = 1000;
    static constexpr double returnTime = 400;

    void onCreate() override {
        const auto* given = params<DialogParams>();
        require(given != nullptr, "The dialog scene needs a conversation");
        game.hud.hide();
        _dialog = &game.chat.initiateDialog(given->dialogName);
        if (!_dialog->backgroundFile.empty()) addBackground(_dialog->backgroundFile);
        _dialog->setupScene(*this);
        _turns.emplace(*_dialog, Turns::Screen{.say = [this](Turns::Speaker speaker, Lines lines,
                                                             Action onSaid) { say(speaker, std::move(lines), onSaid); },
                                               .offer = [this](std::vector<Question> offered) { offer(offered); }});
        _panel = hudLayer->add<DisplayGroup>();
        _panel->alpha = 0;
        _panel->add<Picture>("assets/images/dialog/questions_background.png", panelBox);
        _list = _panel->add<DisplayGroup>();
        if (_dialog->backButton == Dialog::BackButton::never) return;
        // The current scene is read from the record when the button is used, not when it is added.
        addBackButton(
            [this] { game.flow.gotoScene(std::string(game.record().currentScene), Effect::fade, returnTime); });
    }

    void onEnter() override { _turns->begin(); }
    void onExit() override {
        _answerCaption.remove();
        _questionCaption.remove();
    }
    void onDidExit() override { game.chat.dismissDialog(_dialog->name()); }

    /// Each line stands for its time to show and a pause, then the next comes by itself.
    void say(Turns::Speaker speaker, Lines lines, const Action& onSaid) {
        const bool isDetective = speaker == Turns::Speaker::detective;
        Ref<Caption>& caption = isDetective ? _questionCaption : _answerCaption;
        // This comes before the check for empty lines, so the call that ends a speech also takes
        // down its last caption.
        if (caption) caption->hideAndDestroy();
        // An empty first line ends the speech just as an empty list does, and whatever follows it
        // is dropped.
        if (lines.empty() || lines.front().empty()) return onSaid();
        caption = hudLayer->add<Caption>(
            game.fonts, CaptionBoxOptions{.text = lines.front(),
                                          .who = isDetective ? "divavo" : _dialog->character,
                                          .position = isDetective ? game.device.onScreen(0, questionTop) : Point{}});
        caption->show();
        lines.erase(lines.begin());
        // The capture copies the remaining lines and `onSaid`, because both parameters are gone by
        // the time the timer fires. A caption that takes 3000 to show is followed by the next one
        // after 4000.
        timeline.after(caption->getTimeToShow() + pause, [=, this] { say(speaker, lines, onSaid); });
    }

    void offer(const std::vector<Question>& questions) {
        if (_questionCaption) _questionCaption->hideAndDestroy();
        _list->clearChildren();
        Box box = firstButton;
        for (const Question& question : questions) {
            addButton(box, question);
            // Buttons start at 238, 260, 282 and 304. The panel ends at 332, so four buttons of
            // height 15 fit inside it.
            box.y += buttonStep;
        }
        // A fade still running would raise the alpha again after the panel has been set to 0
        // below.
        _panelFade.cancel();
        if (questions.empty()) {
            _panel->alpha = 0;
        } else {
            _panelFade = timeline.tween(_panel, {.alpha = 1, .time = panelFadeTime});
        }
    }

    void addButton(const Box& box, const Question& question) {
        static constexpr Color pressedLabel{120 / 255.0, 53 / 255.0, 128 / 255.0};
        // Without a short text the button shows the first line of the full text.
        const std::string& label =
            question.shortText.empty() && !question.text.empty() ? question.text.front() : question.shortText;
        // The release action holds its own copy of the question, so it doesn't depend on the list
        // passed to `offer`.
        _list->add<ImageButton>(box, ButtonOptions{.image = "assets/images/dialog/questions_button.png",
                                                   .pressedImage = "assets/images/dialog/questions_button_hover.png",
                                                   .label = label,
                                                   .labelStyle = {game.fonts.getFontBySetName("Standard"), 10},
                                                   .pressedLabelColor = pressedLabel,
                                                   .releaseAction = [this, question] { select(question); }});
    }

    void select(const Question& question) {
        const auto speak = [this, question] {
            // The reverse of the label's fallback: a question without a full text is spoken as its
            // short text, in one line.
            _turns->speak(question, question.text.empty() ? Lines{question.shortText} : question.text);
        };
        // Stops a fade-in that hasn't finished, so that two tweens don't pull the alpha in
        // opposite directions.
        _panelFade.cancel();
        timeline.tween(_panel, {.alpha = 0, .time = panelFadeTime, .onComplete = speak});
        // The buttons stay on screen during the fade, so their touch handlers are emptied to keep
        // a second question from being chosen.
        for (const auto& button : _list->children()) button->onTouch({});
    }

    Dialog* _dialog = nullptr;
    std::optional<Turns> _turns;
    Ref<DisplayGroup> _panel;
    Ref<DisplayGroup> _list;
    // Kept so that `offer` and `select` can cancel the fade-in.
    Tween _panelFade;
    Ref<Caption> _answerCaption;
    Ref<Caption> _questionCaption;
};

const RegisterScene<DialogScene> registered{"scene.game.dialog"};

}
}
