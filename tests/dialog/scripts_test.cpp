/*
 * Runs the registered dialog scripts and speeches against a whole game. Two parameterised tests
 * take each dialog by name: one walks through the orders of asking on the model and gathers the
 * text to measure, the other plays by touch with a restart before each question. The remaining
 * tests follow particular talks and check what they leave behind in places, events, inventory,
 * chapter or scene. Since the questions on offer depend on the story, the tests first bring it
 * forward with events, puzzles and pickups.
 */
#include "game/chat/dialog_state.h"
#include "game/dialog/dialog_view.h"
#include "game/inventory/inventory.h"
#include "game/ui/ui.h"
#include "lib/fonts.h"
#include "support/talk_bench.h"

namespace nightfolio {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::Not;

std::vector<std::string> dialogNames() {
    std::vector<std::string> names;
    // Keeps what follows the first dot, so "x.ray.office" gives "ray.office". Without a dot, find
    // returns npos, adding 1 wraps it to 0, and the whole name is kept.
    for (const auto& [module, make] : DialogScripts::all()) names.push_back(module.substr(module.find('.') + 1));
    return names;
}

class Scripts : public TalkBench {
protected:
    // Supplies the findings that ray.crime_scene has questions about. Without them that talk
    // cannot be done.
    void searchCubicles() {
        for (auto* event : {"cubicles.devove.sword", "innergame", "cubicles.painting"}) game().events.trigger(event);
        game().puzzles.finish("cubicles.computer");
        game().puzzles.finish("cubicles.keys");
        game().innergame.finishLevel("office");
        game().inventory.pickUp("Devove.Fob", true);
    }
    void talk(const std::string& name, const std::vector<std::string>& preferred = {}) {
        open(name);
        player.talk(preferred);
    }

    void expectFits(const std::string& line) {
        constexpr double barBottom = 65;
        const auto caption = game().ui.stageRoot().add<Caption>(game().fonts, CaptionBoxOptions{line, "divavo"});
        caption->setFullText();
        // The text box is expected to be the caption's last child. A cast to a reference throws if
        // it is not, so a changed layout fails the test instead of measuring the wrong object.
        const auto& box = dynamic_cast<const TextBox&>(*caption->children().back());
        // The lowest edge is the box's top, plus the last line's y, plus half the font size. With
        // 10, 40 and 16 that is 58, which fits within 65.
        EXPECT_LE(box.y + box.lines().back().y + box.properties().font_size / 2, barBottom) << line;
        caption.remove();
    }
};

class EveryScript : public Scripts, public testing::WithParamInterface<std::string> {
protected:
    /// Asks everything in every order from here, and notes what is said.
    void explore(Dialog& dialog) {
        // Both are copies, because the loop below changes the game and must be able to return to
        // this point.
        const GameState before = game().record();
        const DialogState progress = game().record<DialogRecord>().of(dialog.name());
        // A passage together with its asked questions makes one state. Stopping at a state already
        // met ends the recursion where passages lead back or questions can be repeated.
        if (!_seen.emplace(progress.currentPassageName, progress.questions).second) return;
        const auto questions = dialog.getActiveQuestions();
        EXPECT_LE(questions.size(), DialogView::maxQuestions) << progress.currentPassageName;
        note(dialog.getActivePassageText());
        for (const Question& question : questions) {
            // Each question is tried from the same record, or the effects of one branch would leak
            // into the next. The dialog then starts again to take up the restored progress.
            game().edit() = before;
            dialog.start();
            const AskResult result = dialog.askQuestion(question);
            const bool hasMoved = dialog.getCurrentPassageName() != progress.currentPassageName;
            // A question may be answered by a response or by moving to another passage that has
            // text. This is checked before onResponded, which counts the asking and so lets the
            // recursion go on from a new state.
            EXPECT_TRUE(!result.response.empty() || (hasMoved && !dialog.getActivePassageText().empty()))
                << "Nothing answers: " << question.shortText;
            result.onResponded();
            labels.insert(question.shortText);
            note(question.text);
            note(result.response);
            explore(dialog);
        }
    }
    void exploreAfresh() {
        const GameState before = game().record();
        // The states seen hold only the dialog's progress, not the story's. After new events the
        // same state can offer other questions, so it has to be explored again, while lines and
        // labels keep growing from pass to pass.
        _seen.clear();
        explore(game().chat.initiateDialog(GetParam()));
        game().edit() = before;
    }
    void note(const Lines& said) { lines.insert(said.begin(), said.end()); }

    std::set<std::string> lines;
    std::set<std::string> labels;

private:
    std::set<std::pair<std::string, std::map<std::string, bool>>> _seen;
};

// Three passes, each further into the story, gather the text first, and it is then measured once.
TEST_P(EveryScript, IsAnsweredAndFitsTheNarrowestScreenInEveryOrder) {
    exploreAfresh();
    searchCubicles();
    game().inventory.pickUp("PoliceBadge", true);
    game().events.trigger("knows_zoriz");
    exploreAfresh();
    for (auto* event : {"nurse.shownBadge", "rivals_attendant.shownBadge", "rivals.razadu.doorLocked",
                        "station.attendant", "dialogs.zevedo.station.done"}) {
        game().events.trigger(event);
    }
    exploreAfresh();

    // Whether the text fits depends on the width, so the measurements mean nothing unless the
    // screen is the narrow one.
    ASSERT_EQ(game().device.screen.width, 480);
    for (const std::string& line : lines) expectFits(line);
    constexpr double margins = 20;
    for (const std::string& label : labels) {
        const auto button = game().ui.newLabelButton(DialogView::firstButton, label, {});
        EXPECT_LE(button->label()->width, button->width - margins) << label;
    }
    EXPECT_THAT(driver.missing(), Not(Contains(testing::StartsWith("Dialog."))));
    EXPECT_TRUE(driver.platform().resources.probe("assets/images/hud/caption/" +
                                                  game().chat.loadDialog(GetParam()).character + ".jpg"));
}

TEST_P(EveryScript, IsTalkedToItsEndByTouchWithARestartAtEveryQuestion) {
    searchCubicles();
    game().inventory.pickUp("PoliceBadge", true);
    game().events.trigger("knows_zoriz");
    const auto labelsOnOffer = [&] {
        std::vector<std::string> offered;
        for (const auto& question : player.readToQuestions()) offered.push_back(question.name);
        return offered;
    };
    open(GetParam());
    int asked = 0;
    for (auto offered = labelsOnOffer(); !offered.empty(); offered = labelsOnOffer()) {
        // Stops a script whose questions never run out: the thirtieth round fails.
        ASSERT_LT(++asked, 30);
        restart();
        open(GetParam());
        // The restart falls between two questions, so the same ones must be on offer again, in the
        // same order.
        ASSERT_EQ(labelsOnOffer(), offered);
        // Takes the last question, but puts off one that starts with "Nothing." while others
        // remain. When it is the only one left, front and back are the same and it is asked after
        // all.
        player.ask(offered.back().starts_with("Nothing.") ? offered.front() : offered.back());
    }
    EXPECT_GT(asked, 0);
}

// Test names may not contain dots, so "ray.office" becomes "ray_office".
INSTANTIATE_TEST_SUITE_P(, EveryScript, testing::ValuesIn(dialogNames()), [](const auto& script) {
    std::string name = script.param;
    std::ranges::replace(name, '.', '_');
    return name;
});

TEST_F(Scripts, SpeechesFitTheNarrowestScreen) {
    for (const auto& [module, make] : SpeechScripts::all()) {
        for (const auto& line : game().chat.loadSpeech(module.substr(module.find('.') + 1)).lines)
            expectFits(line.text);
    }
}

TEST_F(Scripts, APlaceIsLearntEvenIfTheGameClosesBeforeItsNotice) {
    for (const auto& [name, place] : std::map<std::string, std::string>{
             {"ray.studio", "zorizov"}, {"ray.hospital", "conference"}, {"zevedo.zorizov", "station"}}) {
        // The three talks share one game, so this also shows that no earlier talk has given the
        // place away.
        ASSERT_THAT(game().record().places, Not(Contains(place)));
        Dialog& dialog = game().chat.initiateDialog(name);
        while (!dialog.getActiveQuestions().empty()) dialog.askQuestion(dialog.getActiveQuestions()[0]).onResponded();
        restart();
        EXPECT_THAT(game().record().places, Contains(place));
    }
}

TEST_F(Scripts, DovIsDoneOnlyWhenEveryFindingHasBeenDiscussed) {
    talk("ray.crime_scene");
    game().events.trigger("cubicles.painting");
    talk("ray.crime_scene");
    EXPECT_TRUE(game().chat.isQuestionAsked("ray.crime_scene", "painting"));
    // The painting is only one of the findings. The talk has used up its questions for now, but is
    // not done until the rest have been found and discussed.
    EXPECT_FALSE(game().chat.loadDialog("ray.crime_scene").isDone());
    searchCubicles();
    talk("ray.crime_scene");
    EXPECT_TRUE(game().chat.loadDialog("ray.crime_scene").isDone());
}

TEST_F(Scripts, DovsFarewellEndsChapterOne) {
    game().edit().hasMobilePhone = true;
    open("ray.office");
    while (!player.readToQuestions().empty()) player.ask("");
    EXPECT_TRUE(game().isChapter(Chapter::chapter2));
    EXPECT_TRUE(game().state.isSet("story.asleep"));
    EXPECT_FALSE(game().record().hasMobilePhone);
    player.waitUntil([&] { return player.isIn("game.chapter"); }, "the heading", 8000);
}

TEST_F(Scripts, ZorevTeachesTwoPlacesAndHasDevovesThingsLeftBehind) {
    talk("zorev.apartment_about_devove", {"rest of the team"});
    EXPECT_THAT(game().record().places, testing::IsSupersetOf({"devove", "studio"}));
    game().inventory.pickUp("Devove.Fob", true);
    game().inventory.pickUp("Devove.Keycard", true);
    talk("zorev.devove");
    EXPECT_THAT(game().record().inventory, IsEmpty());
}

TEST_F(Scripts, OnlyABadgeGetsPastTheSecretaryAndOnlyOnce) {
    talk("others.rivals_attendant");
    EXPECT_EQ(player.scene(), home);
    game().inventory.pickUp("PoliceBadge", true);
    talk("others.rivals_attendant");
    EXPECT_EQ(player.scene(), "game.rivals.hallway");
    // Moves the player on from the hallway. Otherwise a second admission by the attendant would
    // end in the same scene and go unnoticed.
    talk("others.zidi_office");
    EXPECT_EQ(player.scene(), "game.rivals.door");
    talk("others.rivals_attendant");
    EXPECT_EQ(player.scene(), "game.rivals.door");
}

TEST_F(Scripts, TheNurseWantsABadgeAndTheSurgeonsName) {
    talk("others.nurse");
    EXPECT_FALSE(game().events.isTriggered("nurse.davadInfo"));
    game().inventory.pickUp("PoliceBadge", true);
    talk("others.nurse");
    EXPECT_TRUE(game().events.isTriggered("nurse.davadInfo"));
    EXPECT_EQ(player.scene(), home);
    // The badge alone brought the information but no change of scene. This event is the other half
    // of the condition.
    game().events.trigger("knows_zoriz");
    talk("others.nurse");
    EXPECT_EQ(player.scene(), "game.hospital.zoriz_door");
}

TEST_F(Scripts, TheGuardAndThePoliceOpenTheWayOn) {
    talk("others.office_guard");
    EXPECT_TRUE(game().events.isTriggered("office.entrance.unlocked"));
    talk("others.station_attendant");
    EXPECT_EQ(player.scene(), "game.station.hallway");
    talk("zevedo.station");
    EXPECT_TRUE(game().events.isTriggered("dialogs.zevedo.station.done"));
    open("zevedo.station");
    EXPECT_THAT(player.readToQuestions(), IsEmpty());
    EXPECT_TRUE(player.findText("We've talked."));
}

}
}
