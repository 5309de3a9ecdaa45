/*
 * Tests the dialog model without a screen, on a small script of four passages. Sample starts
 * itself when constructed, so a second one built on the same game shows what has been stored, not
 * what the first object remembers. The index given to ask counts among the questions on offer at
 * that moment, so it shifts as questions are used up.
 */
#include "support/talk_bench.h"

namespace nightfolio {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Sample final : public Dialog {
public:
    explicit Sample(Game& game) : Dialog(game, "sample") {
        // The passages have to be added before start can enter one.
        dialogCreated();
        start();
    }

    void dialogCreated() override {
        addPassage(
            {.name = "start",
             .nextPassage = "spent",
             .questions = {Question("left").inGroup("way").answeredBy({"Left."}).whenAsked([this] { ++timesAsked; }),
                           Question("right").inGroup("way"), Question("aside").inGroup("way").leadingTo("aside")},
             .onBuild = [this](PassageBuilder& passage) {
                 // Depends on the story, so the question appears only after the event. Being
                 // repeatable, it stays on offer once asked.
                 if (game.events.isTriggered("clue")) passage.addQuestion(Question("clue").repeatable());
             }});
        addPassage({.name = "aside", .nextPassage = "start", .questions = {Question("back")}});
        addPassage({.name = "spent", .nextPassage = "end", .text = {"Never said."}});
        // Uses the name of the passage it was entered from as its text, which lets a test see the
        // route taken.
        addPassage({.name = "end", .onBuild = [](PassageBuilder& passage) { passage.setText(passage.passageFrom); }});
    }

    std::vector<std::string> offered() const {
        std::vector<std::string> names;
        for (const Question& question : getActiveQuestions()) names.push_back(question.name);
        return names;
    }
    AskResult ask(size_t index) { return askQuestion(getActiveQuestions().at(index)); }

    int timesAsked = 0;
};

using DialogModel = TalkBench;

TEST_F(DialogModel, AnAskingCountsOnlyOnceItsAnswerHasBeenShown) {
    Sample dialog(game());
    const AskResult result = dialog.ask(0);
    EXPECT_THAT(result.response, ElementsAre("Left."));
    EXPECT_EQ(dialog.timesAsked, 1);
    EXPECT_THAT(Sample(game()).offered(), ElementsAre("left", "right", "aside"));
    EXPECT_FALSE(game().chat.isQuestionAsked("sample", "left"));

    result.onResponded();
    EXPECT_TRUE(game().chat.isQuestionAsked("sample", "left"));
    EXPECT_FALSE(dialog.isQuestionAsked("right"));
    // Asking "left" closed the whole group, so "start" has nothing more to ask. The dialog runs on
    // through "spent", which has no questions either, to "end", and "Never said." is passed over.
    EXPECT_THAT(dialog.offered(), IsEmpty());
    EXPECT_EQ(dialog.getCurrentPassageName(), "end");
    EXPECT_THAT(dialog.getActivePassageText(), ElementsAre("spent"));
}

TEST_F(DialogModel, AQuestionThatLeadsOnLeavesItsGroupOpen) {
    Sample dialog(game());
    dialog.ask(2);
    EXPECT_THAT(Sample(game()).offered(), ElementsAre("back"));
    dialog.ask(0);
    EXPECT_THAT(dialog.offered(), ElementsAre("left", "right"));
    // An unknown passage is ignored, and the dialog stays where it was.
    dialog.gotoPassage("nowhere");
    EXPECT_EQ(dialog.getCurrentPassageName(), "start");
}

TEST_F(DialogModel, PassagesFollowTheStoryAndResetForgetsEverything) {
    Sample dialog(game());
    game().events.trigger("clue");
    dialog.ask(1);
    // Index 0 is now "clue", since "right" closed its group. Neither has an answer to show, so
    // both count without onResponded.
    dialog.ask(0);
    EXPECT_THAT(dialog.offered(), ElementsAre("clue"));
    EXPECT_TRUE(dialog.isQuestionAsked("clue"));

    dialog.reset();
    dialog.start();
    EXPECT_THAT(dialog.offered(), ElementsAre("left", "right", "aside", "clue"));
    EXPECT_FALSE(dialog.isQuestionAsked("clue"));
}

}
}
