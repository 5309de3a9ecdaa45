#pragma once

#include "game/chat/dialog.h"
#include "game/chat/speech.h"

namespace nightfolio {

/// Loads conversations and speeches by name, given without "dialog." or "speech." in front.
class Chat {
public:
    explicit Chat(Game& game) : _game(game) {}

    Dialog& loadDialog(const std::string& name);
    /// Opens the conversation where it was left.
    Dialog& initiateDialog(const std::string& name);
    /// Does nothing for a conversation that is not loaded.
    void dismissDialog(const std::string& name);
    /// For a new game. No conversation may be open.
    void purgeDialogs() { _dialogs.clear(); }
    /// Reads the saved game, and loads no script.
    bool isQuestionAsked(const std::string& dialogName, const std::string& questionName) const;

    Speech& loadSpeech(const std::string& name);
    /// Readies the speech to be played from its first line.
    Speech& initiateSpeech(const std::string& name);

private:
    Game& _game;
    std::map<std::string, std::unique_ptr<Dialog>> _dialogs;
    std::map<std::string, std::unique_ptr<Speech>> _speeches;
};

}
