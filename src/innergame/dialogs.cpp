/*
 * Plays one conversation at a time over a scene. `show` picks it from the table that `load` chose
 * and covers the screen with a touch area, whose presses go to `advance`. That completes a
 * scrolling text, puts up the next line, or closes the box, reports the end and runs the sequel,
 * in that order.
 */
#include "innergame/dialogs.h"

#include "game/ui/caption_box.h"
#include "game/ui/ui.h"
#include "lib/fonts.h"

namespace nightfolio::innergame {

InnerGameDialogs::InnerGameDialogs(Scene& target) : _target(target) {}

InnerGameDialogs::~InnerGameDialogs() = default;

void InnerGameDialogs::load(const std::string& name) {
    close();
    _table = DialogTables::find("dialog.innergame." + name);
    _sequels.clear();
}

void InnerGameDialogs::show(const std::string& key) {
    const std::string name = key;  // It may be the current name, which closing clears.
    close();
    if (!_table || !_table->conversations.contains(name)) return;
    _currentName = name;
    _lines = &_table->conversations.at(name);
    _linesShown = 0;
    _touchScreen = _target.addToScene(_target.game.ui.newTouchFullScreen());
    _touchScreen->onPress([this] {
        // Or the finger that closes the box would lift on whatever lay under it.
        _touchScreen->takeTouchFocus();
        advance();
    });
    _target.triggerEvent({SceneEvent::Type::dialogBegin, name});
    // A listener to the begin event may have closed this conversation, or opened another that has
    // already shown its first line.
    if (isActive() && _linesShown == 0) showNextLine();
}

void InnerGameDialogs::close() {
    _box.remove();
    _touchScreen.remove();
    _currentName.clear();
    _lines = nullptr;
    _isMarkedBusy = false;
}

void InnerGameDialogs::showNextLine() {
    // The count goes up before the event is sent, so the first line is reported as 1.
    const auto& [who, text] = _lines->at(_linesShown++);
    _box.remove();
    _box = _target.add<InnerGameCaption>(_target.game.fonts,
                                         CaptionBoxOptions{.text = _table->holdsStringKeys ? _target.tr(text) : text,
                                                           .who = who.empty() ? who : charactersFolder + who});
    _box->show();
    _target.triggerEvent({SceneEvent::Type::dialogLine, _currentName, _linesShown});
}

void InnerGameDialogs::advance() {
    if (_box->isScrollingText()) return _box->setFullText();
    if (_box->isShowing()) return;
    _target.game.stage.play("assets/sounds/innergame/beep.mp3");
    if (_linesShown < std::ssize(*_lines)) return showNextLine();

    // Built before `close` clears the name. Its number is one past the last line: three lines end
    // with 4.
    const SceneEvent end{SceneEvent::Type::dialogEnd, _currentName, _linesShown + 1};
    // A copy, because the sequel may load another table or replace its own entry, which would
    // destroy the action while it runs.
    const Action sequel = _sequels.contains(end.name) ? _sequels.at(end.name) : Action();
    close();
    _target.triggerEvent(end);
    if (sequel) sequel();
}

}
