/*
 * Runs a conversation as a walk through named passages. gotoPassage builds the current one,
 * getActiveQuestions filters what can be asked, and askQuestion with completeAsking records the
 * choice and moves on. Progress is kept in the game's record and the passages come from the
 * script, so the two are tied together by names alone.
 */
#include "game/chat/dialog.h"

#include <algorithm>

#include "game/chat/dialog_state.h"
#include "game/flow.h"
#include "game/game.h"
#include "game/i18n.h"
#include "game/ui/ui.h"

namespace nightfolio {

// An unnamed question is recorded under its label, so two with the same label in one dialog share
// their state, even in different passages.
void PassageBuilder::addQuestion(Question question) {
    if (question.name.empty()) question.name = question.shortText;
    questions.push_back(std::move(question));
}

const DialogState& Dialog::state() const {
    return game.record<DialogRecord>().of(_name);
}

DialogState& Dialog::editState() {
    return game.edit<DialogRecord>().dialogState[_name];
}

const std::string& Dialog::getCurrentPassageName() const {
    return state().currentPassageName;
}

void Dialog::addPassage(Passage passage) {
    _passages[passage.name] = passage;
}

// A conversation whose saved passage is not defined, such as a new or renamed one, begins at
// "start".
void Dialog::start() {
    const std::string saved = getCurrentPassageName();
    gotoPassage(_passages.contains(saved) ? saved : "start");
}

void Dialog::gotoPassage(const std::string& name) {
    const auto found = _passages.find(name);
    if (found == _passages.end()) return;
    const Passage& passage = found->second;

    PassageBuilder builder{.passageFrom = getCurrentPassageName(), .text = passage.text};
    for (const Question& question : passage.questions) builder.addQuestion(question);
    if (passage.onBuild) passage.onBuild(builder);
    _current = std::move(builder);
    editState().currentPassageName = passage.name;

    // A passage with nothing to ask gives way at once. The chain ends at an active question or an
    // undefined name, such as an empty nextPassage, so passages without active questions must not
    // form a ring.
    if (getActiveQuestions().empty()) gotoPassage(passage.nextPassage);
}

std::vector<Question> Dialog::getActiveQuestions() const {
    std::vector<Question> active = _current.questions;
    std::erase_if(active, [this](const Question& question) { return !isQuestionActive(question.name); });
    return active;
}

bool Dialog::isQuestionActive(const std::string& name) const {
    const auto found = state().questions.find(name);
    return found == state().questions.end() || found->second;
}

// One active question is enough, and an empty list gives false.
bool Dialog::areQuestionsActive(const std::vector<std::string>& names) const {
    return std::ranges::any_of(names, [this](const std::string& name) { return isQuestionActive(name); });
}

bool Dialog::isQuestionAsked(const std::string& name) const {
    return state().askedQuestions.contains(name);
}

void Dialog::inactivate(const Question& question) {
    editState().questions[question.name] = false;
}

// With a reply, the caller has to run the returned callback once the reply is over; until then the
// question is neither recorded nor closed. The callback keeps its own copy, because gotoPassage
// replaces _current.
AskResult Dialog::askQuestion(Question question) {
    if (question.onAsked) question.onAsked();
    if (!question.response.empty()) return {question.response, [this, question] { return completeAsking(question); }};
    completeAsking(question);
    return {};
}

// Questions are closed before gotoPassage, which looks for active ones to decide whether to stay.
// The hook runs last, when the passage has already changed.
bool Dialog::completeAsking(const Question& question) {
    if (question.inactivateWhenAsked) inactivate(question);
    editState().askedQuestions.insert(question.name);
    const bool stays = question.nextPassage.empty();
    if (stays && !question.group.empty()) {
        for (const Question& other : _current.questions) {
            if (other.group == question.group) inactivate(other);
        }
    }
    gotoPassage(stays ? getCurrentPassageName() : question.nextPassage);
    return question.onResponded && question.onResponded();
}

void Dialog::reset() {
    editState() = {};
}

// Captures the flow and not the dialog, so the scene change does not need the dialog to last that
// long.
void Dialog::goAfter(double delay, const std::string& scene) {
    game.ui.timeline.after(delay, [&flow = game.flow, scene] { flow.gotoGameScene(scene); });
}

std::string Dialog::line(std::string_view key) const {
    return game.i18n._(_keyPrefix + std::string(key));
}

// The label is the ".Short" text where one exists, and otherwise the full line.
Question Dialog::question(const std::string& key) const {
    const std::string shortKey = key + ".Short";
    return Question(line(key)).labelled(line(game.i18n.has(_keyPrefix + shortKey) ? shortKey : key));
}

Question Dialog::answered(const std::string& key) const {
    return question(key).answeredBy({line(key + ".REPLY")});
}

}
