/*
 * Shows a conversation by giving `Turns` the means to say lines and offer questions, and by
 * turning taps into progress. Each speaker has a voice with its own caption, remaining lines and
 * callback, and `_speaking` points to the one that taps act on. A speech runs line by line, and
 * its callback then hands control back to `Turns`.
 */
#include "game/dialog/dialog_view.h"

#include <ranges>

#include "game/game.h"
#include "game/ui/ui.h"
#include "lib/fonts.h"

namespace nightfolio {

namespace {

constexpr double captionHeight = 65;
constexpr double promptTop = 62;
constexpr Color promptColor{0.78, 0.08, 0.08};
constexpr double blinkTime = 650;
constexpr double listFadeTime = 500;

}

void DialogView::Voice::fadeOut() {
    if (caption) caption->hideAndDestroy();
    caption = {};
}

// The callbacks given to `_turns` hold this view's address. `isGone` lets `Turns` stop when a
// callback has removed the view.
DialogView::DialogView(platform::Display& display, Game& game, Dialog& dialog, Hooks hooks)
    : DisplayGroup(display),
      _game(game),
      _hooks(std::move(hooks)),
      _turns(dialog, {.say = [this](Turns::Speaker speaker, Lines lines,
                                    Action onSaid) { say(speaker, std::move(lines), std::move(onSaid)); },
                      .offer = [this](std::vector<Question> questions) { offer(std::move(questions)); },
                      .isGone = [this] { return isRemoved(); }}) {
    const Box screen = game.device.screen;
    _other = {dialog.character, screen.topLeft()};
    // With a content area that starts at y 0 and is 320 high, the detective's caption is placed at
    // 255.
    _detective = {"divavo", {screen.x, screen.y + screen.height - captionHeight}};

    const Ref<Rect> touchLayer = game.ui.newTouchFullScreen();
    touchLayer->onTap([this] { tapped(); });
    // Inserted first, so the question and back buttons added later lie above it.
    insert(touchLayer);
    _questionList = add<DisplayGroup>();
    _questionList->alpha = 0;
    _prompt = add<TextBox>(game.fonts, TextBoxOptions{.set_name = "Standard",
                                                      .text = "Tap to continue!",
                                                      .x = screen.x,
                                                      .y = screen.y + promptTop,
                                                      .width = screen.width,
                                                      .height = 80,
                                                      .size = 10,
                                                      .color = promptColor,
                                                      .align = TextAlign::center});
    hidePrompt();
    if (dialog.backButton != Dialog::BackButton::never) {
        _backButton = game.ui.newBackButton([this] { backTapped(); });
        insert(_backButton);
        // For a button that is neither `never` nor `always`, this hides it until `offer` finds no
        // questions left.
        _backButton->isVisible = dialog.backButton == Dialog::BackButton::always;
    }
}

void DialogView::begin() {
    _turns.begin();
}

void DialogView::say(Turns::Speaker speaker, Lines lines, Action onFinished) {
    Voice& voice = speaker == Turns::Speaker::other ? _other : _detective;
    _speaking = &voice;
    voice.fadeOut();
    // An empty first line counts as nothing to say, even if others follow it.
    if (lines.empty() || lines.front().empty()) return onFinished();
    voice.linesLeft = std::move(lines);
    voice.onFinished = std::move(onFinished);
    sayNextLine();
}

void DialogView::sayNextLine() {
    Voice& voice = *_speaking;
    hidePrompt();
    voice.fadeOut();
    const auto onFullText = [this, &voice] {
        if (!voice.linesLeft.empty()) return showPrompt();
        // The callback may close the overlay and remove this view, so a reference is held until it
        // returns.
        const Ref<DialogView> keptAlive(this);
        // Emptied before the call, so that it runs once and a new speech can set its own.
        std::exchange(voice.onFinished, {})();
    };
    voice.caption = add<Caption>(_game.fonts, CaptionBoxOptions{.text = voice.linesLeft.front(),
                                                                .who = voice.portrait,
                                                                .position = voice.position,
                                                                .onFullText = onFullText});
    // Dropped before the caption starts, so `onFullText` sees just the lines still to come: of two
    // lines, the first leaves one and brings the prompt, and the second leaves none and ends the
    // speech.
    voice.linesLeft.erase(voice.linesLeft.begin());
    voice.caption->show();
}

void DialogView::offer(std::vector<Question> questions) {
    _questionList->clearChildren();
    if (questions.empty()) {
        if (_backButton) _backButton->isVisible = true;
        return _hooks.onNoQuestions();
    }
    // The detective's question has stayed up through the answer, since `say` fades just the
    // speaker's own caption.
    _detective.fadeOut();
    _listFade = _questionList->tweenTo({.alpha = 1, .time = listFadeTime});
    Box box = firstButton;
    // Questions past the fourth are dropped. The buttons stack without gaps, at y 177, 207, 237
    // and 267.
    if (questions.size() > maxQuestions) questions.erase(questions.begin() + maxQuestions, questions.end());
    for (const Question& question : questions) {
        _questionList->insert(_game.ui.newLabelButton(box, question.shortText, [this, question] { select(question); }));
        box.y += box.height;
    }
}

void DialogView::select(const Question& question) {
    // Copies the question, since it is spoken after this call has returned, once the list has
    // faded out.
    const auto speak = [this, question] { _turns.speak(question, question.text); };
    _listFade.cancel();
    _listFade = _questionList->tweenTo({.alpha = 0, .time = listFadeTime, .onComplete = speak});
    // Cleared at once, so that a second tap during the fade cannot choose another question.
    for (const auto& button : _questionList->children()) button->onTouch({});
}

void DialogView::showPrompt() {
    _prompt->isVisible = true;
    _blink = timeline().every(blinkTime, [this] { _prompt->isVisible = !_prompt->isVisible; });
}

void DialogView::hidePrompt() {
    // The timer goes first, or its next tick would show the prompt again.
    _blink.cancel();
    _prompt->isVisible = false;
}

void DialogView::tapped() {
    const Ref<Caption> caption = _speaking->caption;
    // A tap while the caption is still appearing is ignored. After that, one tap completes the
    // scrolling text and the next brings the following line; on the last line it does nothing
    // more.
    if (!caption || caption->isShowing()) return;
    if (caption->isScrollingText()) return caption->setFullText();
    if (!_speaking->linesLeft.empty()) sayNextLine();
}

void DialogView::backTapped() {
    // The first tap completes the other speaker's text, and the next one leaves.
    if (_other.caption && _other.caption->isScrollingText()) return _other.caption->setFullText();
    _hooks.onBack();
}

}
