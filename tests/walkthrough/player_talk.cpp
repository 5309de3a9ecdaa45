/*
 * Holds conversations for the player. `readToQuestions` taps the talk onward until questions can
 * be chosen or the talk is over, `ask` taps one of them, and `talk` alternates the two until no
 * questions come back. Questions are recognised by their pictures and labels on the screen, while
 * the dialogue's own state tells when it has ended.
 */
#include <algorithm>

#include "game/dialog/dialog_overlay.h"
#include "walkthrough/player.h"

namespace nightfolio::walkthrough {
namespace {

using platform::Sighting;

/// Clear of the questions and of the back button.
constexpr Point emptySpot{285, 130};
constexpr double tapInterval = 200;
/// Until the buttons have faded, and can no longer be taken for the next ones.
constexpr double choosingTime = 600;
/// Longer than any conversation takes to close by itself.
constexpr double closingTime = 5500;
// For one stretch between questions: 300 taps at 200 ms allow about a minute.
constexpr int mostTaps = 300;
constexpr int mostQuestions = 60;

std::vector<Sighting> questionsShown(const Driver& driver) {
    std::vector<Sighting> questions;
    const auto texts = driver.texts();
    for (const Sighting& picture : driver.pictures()) {
        if (!picture.name.ends_with("questions_button.png")) continue;
        // A label belongs to a button when their boxes are equal. The search runs from the back to
        // find the topmost text, and a button without a label is left out.
        const auto label =
            std::find_if(texts.rbegin(), texts.rend(), [&](const Sighting& text) { return text.box == picture.box; });
        if (label != texts.rend()) questions.push_back({label->name, picture.box});
    }
    return questions;
}

// The pointer leads into the vector passed in, so it is good only as long as that vector lives
// unchanged. Null means no match.
const Sighting* labelled(const std::vector<Sighting>& questions, std::string_view part) {
    const auto found = std::ranges::find_if(
        questions, [&](const Sighting& each) { return each.name.find(part) != std::string::npos; });
    return found == questions.end() ? nullptr : &*found;
}

}

std::vector<Sighting> Player::readToQuestions() {
    for (int taps = 0; game().dialog.isOpen() && !game().dialog.hasRunOut(); ++taps) {
        // Questions on a busy screen are not returned yet, since a tap on them might not count.
        if (auto questions = questionsShown(_driver); !questions.empty() && !isBusy()) return questions;
        if (taps == mostTaps) giveUp("the conversation to go on");
        tap(emptySpot);
        wait(tapInterval);
    }
    return {};
}

void Player::ask(std::string_view labelPart) {
    // When `talk` calls this, the questions are already on the screen and come back without
    // another tap.
    const auto questions = readToQuestions();
    const Sighting* question = labelled(questions, labelPart);
    if (!question) giveUp("the question " + std::string(labelPart));
    tap(question->box.center());
    wait(choosingTime);
}

void Player::talk(const std::vector<std::string>& preferred) {
    watchUntil([this] { return game().dialog.isOpen(); }, "a conversation", 20'000);
    for (int asked = 0;; ++asked) {
        const auto questions = readToQuestions();
        if (questions.empty()) break;
        if (asked == mostQuestions) giveUp("the conversation to end");
        // The order of preference decides, not the order on the screen: with "b" before "a"
        // preferred and both on offer, "b" is asked.
        const auto wanted = std::ranges::find_if(preferred, [&](auto& part) { return labelled(questions, part); });
        ask(wanted == preferred.end() ? questions.front().name : *wanted);
    }
    // Gives a finished conversation time to close by itself. It is checked every 200 ms, for at
    // most 28 rounds or 5600 ms, before the back button is tried.
    for (double waited = 0; game().dialog.hasRunOut() && waited < closingTime; waited += tapInterval) wait(tapInterval);
    if (game().dialog.hasRunOut() && findPicture("hud/back_icon.png")) pressBack();
    settle();
}

}
