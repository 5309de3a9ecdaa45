#pragma once

#include "game/ui/scene.h"

namespace nightfolio {
class InnerGameCaption;
}

namespace nightfolio::innergame {

inline const std::string charactersFolder = "assets/images/innergame/characters/";
/// The speaker of a line that has no portrait.
constexpr const char* narrator = "";

struct InnerGameDialogLine {
    /// A portrait's file in the characters' folder.
    std::string who;
    std::string text;
};

struct InnerGameDialogTable {
    using Conversations = std::map<std::string, std::vector<InnerGameDialogLine>, std::less<>>;

    Conversations conversations;
    /// Whether its texts are keys of the string table.
    bool holdsStringKeys = false;
};

using DialogTables = platform::Registry<InnerGameDialogTable>;

/// `const RegisterDialogs registered{"dialog.innergame.bones", {{"key", {{"face.png", "Text"}, ...}}, ...}};`
struct RegisterDialogs : DialogTables::Add {
    RegisterDialogs(const std::string& name, InnerGameDialogTable::Conversations conversations,
                    bool holdsStringKeys = false)
        : Add(name, {std::move(conversations), holdsStringKeys}) {}
};

/// A screen's conversation box. It lies on top of the scene layer, takes every touch there, and tells the screen's
/// `triggerEvent` of a conversation's begin, each line and its end.
class InnerGameDialogs {
public:
    explicit InnerGameDialogs(Scene& target);
    ~InnerGameDialogs();

    /// Takes the table "dialog.innergame." + name, or an empty one, and forgets every `afterDialog`.
    void load(const std::string& name);
    /// What follows whenever that conversation has been read to its end, however it was opened.
    void afterDialog(const std::string& key, Action action) { _sequels[key] = std::move(action); }
    /// In place of any open conversation. A key that the table lacks shows nothing.
    void show(const std::string& key);
    /// Sends no event.
    void close();

    bool isActive() const { return _lines != nullptr; }
    /// The A button talks to nobody from now until the next conversation has been opened and closed.
    void markBusy() { _isMarkedBusy = true; }
    /// Whether the A button is ignored.
    bool isBusy() const { return isActive() || _isMarkedBusy; }
    /// Empty while none is open.
    const std::string& currentName() const { return _currentName; }

private:
    void showNextLine();
    void advance();

    Scene& _target;
    const InnerGameDialogTable* _table = nullptr;
    std::map<std::string, Action> _sequels;
    std::string _currentName;
    const std::vector<InnerGameDialogLine>* _lines = nullptr;
    int _linesShown = 0;
    bool _isMarkedBusy = false;
    Ref<InnerGameCaption> _box;
    Ref<Rect> _touchScreen;
};

}
