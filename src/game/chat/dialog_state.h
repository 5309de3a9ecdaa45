#pragma once

#include <map>
#include <set>
#include <string>

#include "game/state/fields.h"

namespace nightfolio {

/// The saved progress of one conversation.
struct DialogState {
    std::string currentPassageName;
    /// False for each question that is no longer offered.
    std::map<std::string, bool> questions;
    std::set<std::string> askedQuestions;

    void fields(Fields& field) {
        field("currentPassageName", currentPassageName);
        field("questions", questions);
        field("askedQuestions", askedQuestions);
    }
};

struct DialogRecord {
    std::map<std::string, DialogState> dialogState;

    /// Empty for a conversation that has not begun.
    const DialogState& of(const std::string& name) const {
        static const DialogState untouched;
        const auto found = dialogState.find(name);
        return found == dialogState.end() ? untouched : found->second;
    }

    void fields(Fields& field) { field("dialogState", dialogState); }
};

}
