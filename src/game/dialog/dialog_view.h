#pragma once

#include "game/chat/dialog.h"
#include "game/dialog/turns.h"
#include "game/types.h"
#include "game/ui/caption_box.h"

namespace nightfolio {

/// A conversation on screen: the other speaker at the top, the detective at the bottom, and his questions between.
/// It takes every touch.
class DialogView final : public DisplayGroup {
public:
    static constexpr size_t maxQuestions = 4;
    static constexpr Box firstButton{108, 177, 354, 30};

    struct Hooks {
        Action onNoQuestions;
        Action onBack;
    };

    DialogView(platform::Display& display, Game& game, Dialog& dialog, Hooks hooks);

    /// Says the text of the passage where the conversation stands.
    void begin();

private:
    struct Voice {
        std::string portrait;
        Point position;
        Ref<Caption> caption;
        Lines linesLeft;
        Action onFinished;

        void fadeOut();
    };

    void say(Turns::Speaker speaker, Lines lines, Action onFinished);
    void sayNextLine();
    void offer(std::vector<Question> questions);
    void select(const Question& question);
    void showPrompt();
    void hidePrompt();
    void tapped();
    void backTapped();

    Game& _game;
    Hooks _hooks;
    Turns _turns;
    Voice _other;
    Voice _detective;
    Voice* _speaking = &_other;
    Ref<DisplayGroup> _questionList;
    Tween _listFade;
    Ref<TextBox> _prompt;
    Timer _blink;
    Ref<DisplayObject> _backButton;
};

}
