#pragma once

#include <functional>
#include <string>
#include <vector>

namespace nightfolio {

/// What someone says, one caption after another.
using Lines = std::vector<std::string>;

/// Something that the detective can say. Scripts write one as a chain:
///
///     Question("Who was he?").named("who").answeredBy({"Stephen Devove."}).leadingTo("victim")
struct Question {
    explicit Question(std::string line) : text{line}, shortText(std::move(line)) {}

    /// The key of its saved state; without one, its short text.
    std::string name;
    /// Asking a question that leads nowhere closes the others of its group.
    std::string group;
    Lines text;
    /// The label of its button.
    std::string shortText;
    /// Without one, the text of the passage that the conversation is then in answers.
    Lines response;
    std::string nextPassage;
    /// Runs before the answer, and so may run again if the game is closed during it.
    std::function<void()> onAsked;
    /// Runs after the answer. True tells the overlay that the script has taken over.
    std::function<bool()> onResponded;
    bool inactivateWhenAsked = true;

    Question named(std::string key) && { return with(name, std::move(key)); }
    Question inGroup(std::string key) && { return with(group, std::move(key)); }
    Question labelled(std::string label) && { return with(shortText, std::move(label)); }
    Question answeredBy(Lines lines) && { return with(response, std::move(lines)); }
    /// Nothing is said after it, not even a passage's text.
    Question unanswered() && { return with(response, Lines{""}); }
    Question leadingTo(std::string passage) && { return with(nextPassage, std::move(passage)); }
    Question repeatable() && { return with(inactivateWhenAsked, false); }
    Question whenAsked(std::function<void()> action) && { return with(onAsked, std::move(action)); }
    Question whenAnswered(std::function<void()> action) && { return responding(std::move(action), false); }
    /// After the answer no questions are offered again: the action must end the conversation.
    Question takingOver(std::function<void()> action) && { return responding(std::move(action), true); }

private:
    template <class Field>
    Question with(Field& field, Field value) {
        field = std::move(value);
        return std::move(*this);
    }
    Question responding(std::function<void()> action, bool takesOver) {
        onResponded = [action = std::move(action), takesOver] {
            action();
            return takesOver;
        };
        return std::move(*this);
    }
};

}
