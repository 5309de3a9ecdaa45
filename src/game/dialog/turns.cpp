/*
 * Chains the turns of a conversation through callbacks, each step starting when the screen reports
 * the last one said.
 */
#include "game/dialog/turns.h"

namespace nightfolio {

void Turns::begin() {
    answer(_dialog.getActivePassageText(), {});
}

void Turns::speak(const Question& question, Lines lines) {
    _screen.say(Speaker::detective, std::move(lines), [this, question] { ask(question); });
}

void Turns::answer(const Lines& lines, const AskResult& result) {
    _screen.say(Speaker::other, lines, [this, result] {
        // This may take the conversation over or close the screen, so both are checked before
        // questions are offered.
        const bool isTakenOver = result.onResponded();
        if (!isTakenOver && !_screen.isGone()) _screen.offer(_dialog.getActiveQuestions());
    });
}

void Turns::ask(const Question& question) {
    const AskResult result = _dialog.askQuestion(question);
    if (!_screen.isGone()) answer(result.response.empty() ? _dialog.getActivePassageText() : result.response, result);
}

}
