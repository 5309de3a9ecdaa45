/*
 * Checks the inner game's screens around the walking: dialog boxes, intro, crash and credits. The
 * dialog tests drive the box by taps or build it directly for each line of the tables. The others
 * leave a screen half-way with the back button and open it again, since a screen may count as seen
 * only once it has run far enough. What counts is read from the game's record and from the
 * pictures and texts on show.
 */
#include "game/i18n.h"
#include "game/ui/caption_box.h"
#include "game/ui/ui.h"
#include "lib/fonts.h"
#include "office_fixture.h"

namespace nightfolio {
namespace {

using namespace innergame;

using InnerScreens = InOfficeLevel;

TEST_F(InnerScreens, ATapCompletesALineAndTheNextMovesOn) {
    constexpr Point anywhere{300, 200};
    enterHouse();
    InnerGameDialogs& dialogs = manager().dialogs;
    int tapsBelow = 0;
    // Covers the whole canvas beneath the box and counts the taps that get through to it.
    manager().addRegion(Device::canvas, [&] { ++tapsBelow; });
    dialogs.afterDialog("vazo", [&] { dialogs.show("tools"); });
    dialogs.show("vazo");
    // Three taps in turn: the first falls in the fade and is lost, the second completes the line,
    // the third closes the conversation and so runs the callback that opens the next.
    player->tap(anywhere);
    player->wait(300);
    EXPECT_FALSE(isShown("live here")) << "a tap while the box fades in does nothing";
    player->tap(anywhere);
    EXPECT_TRUE(isShown("live here"));
    player->tap(anywhere);
    EXPECT_EQ(inner->dialog(), "tools");
    inner->readDialog();
    EXPECT_EQ(tapsBelow, 0) << "the finger that closes the box lifts on nothing";

    dialogs.show("vazo");
    // An unknown key also ends the conversation that is open, so no old box stays up.
    dialogs.show("no such key");
    EXPECT_FALSE(dialogs.isActive());
}

TEST_F(InnerScreens, EveryLineFitsItsBoxAndHasItsPortrait) {
    for (const auto& [name, table] : DialogTables::all()) {
        for (const auto& [key, lines] : table.conversations) {
            EXPECT_FALSE(lines.empty()) << name << " " << key;
            for (const auto& [who, words] : lines) {
                // Some tables hold keys to look up in the translations, others the words
                // themselves. Measuring a key would say nothing about the line's real length.
                const std::string text = table.holdsStringKeys ? game().i18n.get(words) : words;
                const auto box = game().ui.stageRoot().add<InnerGameCaption>(
                    game().fonts, CaptionBoxOptions{.text = text, .who = who.empty() ? who : charactersFolder + who});
                // Puts the whole text in place at once; otherwise the last line measured might not
                // be the last one of the text.
                box->setFullText();
                const auto& column = dynamic_cast<TextBox&>(*box->children().back());
                // A line's y counts from the top of its column, so the column's own y is added to
                // get its place in the box.
                EXPECT_LT(column.y + column.lines().back().y, 94) << name << ": " << text;
                box.remove();
            }
        }
    }
}

TEST_F(InnerScreens, TheIntroResumesAtTheFirstPictureNotSeenAndIsToldOnce) {
    game().edit().innergame.intro = false;
    player->touchPicture("play.png");
    // Stops as soon as the first picture is recorded as seen, so the return has to open on the
    // second picture with its own dialog.
    inner->readUntil([this] { return game().record().innergame.introP1; }, "the first picture");
    player->pressBack();
    reopen();
    player->touchPicture("play.png");
    player->wait(3200);
    EXPECT_TRUE(player->findPicture("introP2.png"));
    EXPECT_EQ(inner->dialog(), "introP2");

    inner->readUntil([this] { return game().record().innergame.intro; }, "the last picture");
    player->pressBack();
    reopen();
    player->touchPicture("play.png");
    EXPECT_TRUE(player->isIn("innergame.game"));
}

TEST_F(InnerScreens, AFinishedLevelCrashesOnceAndKeepsItsClue) {
    for (const auto& [level, still] : {std::pair{"office", "word.jpg"},
                                       {"devove", "code.jpg"},
                                       {"conference", "diamonds.jpg"},
                                       {"studio", "glitch2.jpg"}}) {
        SCOPED_TRACE(level);
        game().innergame.finishLevel(level);
        reopen(level);
        EXPECT_TRUE(player->findPicture("glitch1.jpg"));
        player->pressBack();
        player->wait(1000);
        EXPECT_FALSE(game().innergame.hasSeenCover(level)) << "it was left half-way";

        // The visit that was broken off did not count, so the first full one still shows the
        // crash. The next goes to the still alone, and neither offers the play button.
        for (const bool isFirst : {true, false}) {
            reopen(level);
            player->wait(1200);
            EXPECT_EQ(isShown("The game has crashed"), isFirst);
            EXPECT_TRUE(player->findPicture(still));
            EXPECT_FALSE(player->findPicture("play.png"));
            player->pressBack();
        }
    }
}

TEST_F(InnerScreens, TheCreditsFinishTheLastLevelOnlyWhenWatchedToTheEnd) {
    game().innergame.setCurrentLevel("mansion");
    game().flow.gotoInnerGameScene("innergame.credits");
    player->wait(25'000);
    EXPECT_TRUE(isShown("my brother Zirir Voridu"));
    player->pressBack();
    // 25 s watched and 5 s more make 30 s, longer than the 27.3 s the full showing takes below.
    // Credits that ran on after he left would have finished the level by now.
    player->wait(5000);
    EXPECT_FALSE(game().innergame.hasFinishedLevel("mansion"));

    reopen("mansion");
    player->wait(5500);
    EXPECT_TRUE(isShown("Thanks For Playing!"));
    player->wait(21'500);
    EXPECT_TRUE(game().innergame.hasFinishedLevel("mansion"));
    EXPECT_TRUE(game().events.isTriggered("mansion.innergame"));
}

}
}
