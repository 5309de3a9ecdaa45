/*
 * Creates scripts on demand and keeps them by name, so later calls get the same object.
 * "zevedo.station" finds the script registered as "dialog.zevedo.station". Opening one loads it,
 * runs its hook and sets where it begins.
 */
#include "game/chat/chat.h"

#include "game/chat/dialog_state.h"
#include "game/game.h"

namespace nightfolio {

Dialog& Chat::loadDialog(const std::string& name) {
    auto& dialog = _dialogs[name];
    if (!dialog) {
        dialog = DialogScripts::get("dialog." + name)(_game, name);
        dialog->dialogCreated();
    }
    return *dialog;
}

Dialog& Chat::initiateDialog(const std::string& name) {
    Dialog& dialog = loadDialog(name);
    // The hook comes first, so that a gotoPassage in it settles where start() resumes.
    dialog.dialogInitiated();
    dialog.start();
    return dialog;
}

void Chat::dismissDialog(const std::string& name) {
    if (const auto found = _dialogs.find(name); found != _dialogs.end()) found->second->dialogDismissed();
}

bool Chat::isQuestionAsked(const std::string& dialogName, const std::string& questionName) const {
    return _game.record<DialogRecord>().of(dialogName).askedQuestions.contains(questionName);
}

Speech& Chat::loadSpeech(const std::string& name) {
    auto& speech = _speeches[name];
    if (!speech) {
        speech = SpeechScripts::get("speech." + name)(_game);
        speech->speechCreated();
    }
    return *speech;
}

Speech& Chat::initiateSpeech(const std::string& name) {
    Speech& speech = loadSpeech(name);
    // Rewinding first means that it cannot undo what speechInitiated sets up.
    speech.rewind();
    speech.speechInitiated();
    return speech;
}

}
