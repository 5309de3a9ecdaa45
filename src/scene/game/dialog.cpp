#include "game/chat/chat.h"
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
        game.hud.hide();
        _dialog = &game.chat.initiateDialog(given ? given->dialogName : "pellam");
        if (!_dialog->backgroundFile.empty()) addBackground(_dialog->backgroundFile);
        _panel = hudLayer->add<DisplayGroup>();
        _panel->alpha = 0;
        _panel->add<Picture>("assets/images/dialog/questions_background.png", panelBox);
        _list = _panel->add<DisplayGroup>();
        if (_dialog->backButton == Dialog::BackButton::never) return;
        addBackButton(
            [this] { game.flow.gotoScene(std::string(game.record().currentScene), Effect::fade, returnTime); });
    }

    void onEnter() override { answer({}); }
    void onExit() override {
        _answerCaption.remove();
        _questionCaption.remove();
    }
    void onDidExit() override { game.chat.dismissDialog(_dialog->name()); }

    void say(Ref<Caption>& caption, const CaptionBoxOptions& voice, Lines lines, const Action& onFinished) {
        if (lines.empty() || lines.front().empty()) return onFinished();
        if (caption) caption->hideAndDestroy();
        caption = hudLayer->add<Caption>(
            game.fonts, CaptionBoxOptions{.text = lines.front(), .who = voice.who, .position = voice.position});
        caption->show();
        lines.erase(lines.begin());
        timeline.after(caption->getTimeToShow() + pause,
                       [=, this, &caption] { say(caption, voice, lines, onFinished); });
    }

    void answer(const AskResult& result) {
        const Lines& lines = result.response.empty() ? _dialog->getActivePassageText() : result.response;
        if (_answerCaption) _answerCaption->hideAndDestroy();
        say(_answerCaption, {.who = _dialog->character}, lines, [this, result] {
            if (!result.onResponded()) refreshQuestions();
        });
    }

    void refreshQuestions() {
        if (_questionCaption) _questionCaption->hideAndDestroy();
        _list->clearChildren();
        Box box = firstButton;
        for (const Question& question : _dialog->getActiveQuestions()) {
            addButton(box, question);
            box.y += buttonStep;
        }
        _panelFade.cancel();
        if (_list->children().empty()) {
            _panel->alpha = 0;
        } else {
            _panelFade = timeline.tween(_panel, {.alpha = 1, .time = panelFadeTime});
        }
    }

    void addButton(const Box& box, const Question& question) {
        static constexpr Color pressedLabel{120 / 255.0, 53 / 255.0, 128 / 255.0};
        const std::string& label =
            question.shortText.empty() && !question.text.empty() ? question.text.front() : question.shortText;
        _list->add<ImageButton>(box, ButtonOptions{.image = "assets/images/dialog/questions_button.png",
                                                   .pressedImage = "assets/images/dialog/questions_button_hover.png",
                                                   .label = label,
                                                   .labelStyle = {game.fonts.getFontBySetName("Standard"), 10},
                                                   .pressedLabelColor = pressedLabel,
                                                   .releaseAction = [this, question] { select(question); }});
    }

    void select(const Question& question) {
        const auto speak = [this, question] {
            const Lines& spoken = question.text.empty() ? Lines{question.shortText} : question.text;
            say(_questionCaption, {.who = "divavo", .position = game.device.onScreen(0, questionTop)}, spoken,
                [this, question] { answer(_dialog->askQuestion(question)); });
        };
        _panelFade.cancel();
        timeline.tween(_panel, {.alpha = 0, .time = panelFadeTime, .onComplete = speak});
        for (const auto& button : _list->children()) button->onTouch({});
    }

    Dialog* _dialog = nullptr;
    Ref<DisplayGroup> _panel;
    Ref<DisplayGroup> _list;
    Tween _panelFade;
    Ref<Caption> _answerCaption;
    Ref<Caption> _questionCaption;
};

const RegisterScene<DialogScene> registered{"scene.game.dialog"};

}
}
