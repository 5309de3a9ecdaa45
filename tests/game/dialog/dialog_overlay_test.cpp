/*
 * Plays dialogs by touch and checks how the overlay treats taps and how a talk ends. It may end by
 * itself, by the back button, through a change of scene or because the script takes over. The log
 * holds what the scene was told and in what order, so an exact match also proves that nothing else
 * was reported.
 */
#include "game/flow.h"
#include "support/talk_bench.h"

namespace nightfolio {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class DialogOverlayTest : public TalkBench {
protected:
    static constexpr Point anywhere{285, 130};

    // value throws if the icon is not on show, so the test fails here instead of tapping somewhere
    // arbitrary.
    void tapBack() { player.tap(player.findPicture("back_icon.png").value().center()); }
};

TEST_F(DialogOverlayTest, ReturnsToTheSceneByItselfWhenNothingIsLeft) {
    open("ray.conference_roof", true);
    player.ask("too soon");
    EXPECT_FALSE(player.findPicture("back_icon.png"));
    player.readToQuestions();
    EXPECT_TRUE(player.findPicture("back_icon.png"));
    player.wait(1000);
    // The ending has two stages. After 1000 the scene has only heard that no questions are left;
    // the dismissal and the return come within the next 700.
    EXPECT_THAT(log, ElementsAre("noqueries ray.conference_roof"));
    player.wait(700);
    EXPECT_THAT(log, ElementsAre("noqueries ray.conference_roof", "dismissed ray.conference_roof", "entered"));
}

TEST_F(DialogOverlayTest, ATapCompletesALineAndTheNextTapMovesOn) {
    open("ray.hire");
    player.ask("Who is this?");
    player.waitUntil([&] { return player.findText("Someone").has_value(); }, "the answer");
    EXPECT_FALSE(player.findText("Tap to continue!"));
    player.tap(anywhere);
    EXPECT_TRUE(player.findText("narrow it down."));
    EXPECT_TRUE(player.findText("Tap to continue!"));
    // A finished line waits for a tap, however long that takes, so the next one must not have
    // appeared.
    player.wait(5000);
    EXPECT_FALSE(player.findText("Dov Rivaz"));

    player.tap(anywhere);
    player.tap(anywhere);  // During the fade-in, so it does nothing.
    player.wait(500);
    EXPECT_TRUE(player.findText("Dov Rivaz"));
    EXPECT_FALSE(player.findText("past the building"));
    EXPECT_THAT(log, IsEmpty());
}

TEST_F(DialogOverlayTest, OnlyTheFirstOfTwoQuickChoicesCounts) {
    open("ray.hire");
    const auto questions = player.readToQuestions();
    player.tap(questions.at(0).box.center());
    player.tap(questions.at(1).box.center());
    player.wait(700);
    // Lets the answer play out, because a question counts as asked only after its answer has been
    // shown.
    player.talk();
    EXPECT_TRUE(game().chat.isQuestionAsked("ray.hire", "who"));
    EXPECT_FALSE(game().chat.isQuestionAsked("ray.hire", "worth"));
}

TEST_F(DialogOverlayTest, TheBackButtonCompletesALineBeforeItCloses) {
    open("ray.crime_scene");
    player.ask("police");
    player.waitUntil([&] { return player.findText("Right after").has_value(); }, "the answer");
    tapBack();
    EXPECT_TRUE(player.findText("rain lets up."));
    tapBack();
    EXPECT_THAT(log, ElementsAre("dismissed ray.crime_scene"));
    // The first tap only completed the line and the second closed the talk before the answer was
    // over, so the question can be asked again.
    EXPECT_FALSE(game().chat.isQuestionAsked("ray.crime_scene", "police"));
    EXPECT_THAT(driver.texts(), IsEmpty());
}

TEST_F(DialogOverlayTest, ASceneChangeDismissesItQuietlyAndIsNotUndoneByItsReturn) {
    open("others.station_attendant", true);
    game().flow.gotoGameScene("game.station.hallway");
    open("others.nurse");
    player.wait(1000);
    EXPECT_FALSE(game().dialog.isOpen());
    // There is no "dismissed" entry: the change of scene closes the overlay without telling the
    // scene.
    EXPECT_THAT(log, ElementsAre("entered"));
    EXPECT_TRUE(game().events.isTriggered("station.attendant"));
    // The record keeps the full name, with "scene." in front of what gotoGameScene was given.
    EXPECT_EQ(game().record().currentScene, "scene.game.station.hallway");
}

TEST_F(DialogOverlayTest, AScriptThatTakesOverIsNotOfferedQuestionsAgain) {
    open("others.office_guard");
    player.ask("Nothing");
    EXPECT_THAT(player.readToQuestions(), IsEmpty());
    EXPECT_THAT(log, ElementsAre("dismissed others.office_guard"));
    // The talk can also unlock the entrance, so this shows that choosing "Nothing" ended it
    // without doing so.
    EXPECT_FALSE(game().events.isTriggered("office.entrance.unlocked"));
}

TEST_F(DialogOverlayTest, TheDialogSceneMovesOnByItself) {
    // Searches the whole display tree afresh at each call, so no pointer to a button is kept
    // between touches. It throws if the label is not found.
    const auto labelColour = [this] {
        std::optional<Color> colour;
        // A std::function, because the search calls itself and a lambda held in auto cannot name
        // itself in its own initialiser.
        const std::function<void(const platform::DisplayObject&)> look = [&](const platform::DisplayObject& object) {
            const auto* button = dynamic_cast<const platform::ImageButton*>(&object);
            if (button && button->label() && button->label()->text() == "Neither are you.")
                colour = button->label()->color;
            for (const auto& child : object.children()) look(*child);
        };
        look(*driver.platform().display.stageRoot);
        return colour.value();
    };
    game().flow.gotoDialog("pellam");
    player.waitUntil([&] { return player.findText("Neither are you.").has_value(); }, "the question");
    const Point button = player.findText("Neither are you.")->center();
    player.down(button);
    EXPECT_EQ(labelColour(), (Color{120 / 255.0, 53 / 255.0, 128 / 255.0})) << "pressed";
    // Sliding 40 down leaves the button and takes the highlight away. Sliding back before lifting
    // the finger still makes it a choice, as the wait for the answer proves.
    player.move(button + Point{0, 40});
    EXPECT_EQ(labelColour(), white) << "left";
    player.move(button);
    player.up();
    player.waitUntil([&] { return game().chat.isQuestionAsked("pellam", "Neither are you."); }, "the answer");
    player.pressBack();
    EXPECT_EQ(player.scene(), home);
}

}
}
