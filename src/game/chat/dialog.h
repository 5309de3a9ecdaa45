#pragma once

#include <map>
#include <memory>
#include <string_view>

#include "game/chat/question.h"
#include "platform/registry.h"

namespace nightfolio {

class Scene;

class Game;
struct DialogState;

/// What a passage says and offers this time.
struct PassageBuilder {
    /// The passage that the conversation comes from: this one on a rebuild, none at the very start.
    std::string passageFrom;
    Lines text;
    std::vector<Question> questions;

    void setText(std::string line) { text = {std::move(line)}; }
    void addQuestion(Question question);
};

/// One point of a conversation: what the other says on arriving there, and what the detective may ask.
struct Passage {
    std::string name;
    /// Where the conversation moves on once nothing is left to ask here.
    std::string nextPassage;
    Lines text;
    std::vector<Question> questions;
    /// Adds what depends on the story. Runs on every entry, and after every question.
    std::function<void(PassageBuilder&)> onBuild;
};

struct AskResult {
    Lines response;
    /// To be called once the response has been shown: only then does the question count as asked. True when the
    /// script has taken over.
    std::function<bool()> onResponded = [] { return false; };
};

/// A conversation: a graph of passages that begins at "start". It draws nothing, and keeps its progress in the saved
/// game. A script under src/dialog derives from it and registers itself:
///
///     const RegisterDialog<Nurse> registered{"dialog.others.nurse"};
class Dialog {
public:
    enum class BackButton { always, never, atEnd };

    Dialog(Game& game, std::string name) : game(game), _name(std::move(name)) {}
    virtual ~Dialog() = default;

    /// The portrait of the other speaker.
    std::string character;
    BackButton backButton = BackButton::always;
    /// Only the dialog scene shows it.
    std::string backgroundFile;

    /// Once for each load: says who speaks, and adds the passages.
    virtual void dialogCreated() = 0;
    /// On every opening, before the conversation resumes.
    virtual void dialogInitiated() {}
    virtual void dialogDismissed() {}
    virtual bool isDone() const { return false; }
    /// Only the dialog scene calls it, once it has its background, to let the conversation lay out more of the screen.
    virtual void setupScene(Scene& /*scene*/) {}

    const std::string& name() const { return _name; }
    const std::string& getCurrentPassageName() const;
    /// Resumes at the saved passage.
    void start();
    /// Passes straight through passages that have nothing left to ask. An unknown name changes nothing.
    void gotoPassage(const std::string& name);
    const Lines& getActivePassageText() const { return _current.text; }
    std::vector<Question> getActiveQuestions() const;
    /// A question that has never been offered counts as active.
    bool isQuestionActive(const std::string& name) const;
    bool areQuestionsActive(const std::vector<std::string>& names) const;
    bool isQuestionAsked(const std::string& name) const;
    AskResult askQuestion(Question question);
    /// Forgets all progress.
    void reset();

protected:
    void addPassage(Passage passage);

    /// Puts this in front of the keys given to `line`, `question` and `answered`.
    void useStrings(std::string prefix) { _keyPrefix = std::move(prefix); }
    std::string line(std::string_view key) const;
    /// Says the row KEY, under the label KEY.Short if the table has one.
    Question question(const std::string& key) const;
    /// The same, answered by KEY.REPLY.
    Question answered(const std::string& key) const;

    /// Leaves for a game scene after a while, whatever has become of the conversation by then.
    void goAfter(double delay, const std::string& scene);

    Game& game;

private:
    const DialogState& state() const;
    DialogState& editState();
    void inactivate(const Question& question);
    bool completeAsking(const Question& question);

    std::string _name;
    std::string _keyPrefix;
    std::map<std::string, Passage> _passages;
    PassageBuilder _current;
};

using DialogScripts = platform::Registry<std::unique_ptr<Dialog> (*)(Game&, std::string)>;

template <class Script>
struct RegisterDialog : DialogScripts::Add {
    explicit RegisterDialog(const std::string& module)
        : Add(module, [](Game& game, std::string name) -> std::unique_ptr<Dialog> {
              return std::make_unique<Script>(game, std::move(name));
          }) {}
};

}
