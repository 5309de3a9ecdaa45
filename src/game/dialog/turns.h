#pragma once

#include "game/chat/dialog.h"
#include "game/types.h"

namespace nightfolio {

/// Whose turn it is in a conversation on screen: the other speaker answers, then the detective is offered the
/// questions; a chosen question is spoken, asked and answered in its turn. Both the overlay and the dialog screen go
/// by it, and each says the lines and offers the questions in its own way.
class Turns {
public:
    enum class Speaker { other, detective };

    struct Screen {
        /// Says the lines one after another, then calls `onSaid`; with nothing to say, calls it at once.
        std::function<void(Speaker, Lines, Action onSaid)> say;
        /// The questions on offer now: none once the conversation has run out.
        std::function<void(std::vector<Question>)> offer;
        /// True once the screen has gone, so that nothing more is said on it.
        std::function<bool()> isGone = [] { return false; };
    };

    Turns(Dialog& dialog, Screen screen) : _dialog(dialog), _screen(std::move(screen)) {}

    /// The other speaker says the passage where the conversation stands.
    void begin();
    /// The detective says the lines, then the question is asked and answered.
    void speak(const Question& question, Lines lines);

private:
    void answer(const Lines& lines, const AskResult& result);
    void ask(const Question& question);

    Dialog& _dialog;
    Screen _screen;
};

}
