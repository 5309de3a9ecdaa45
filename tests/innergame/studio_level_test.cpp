/*
 * Plays the studio level's town: the quiz at the musician's door, the freed general, the witch's
 * riddle and the achievements. Tests that need a later stage set a progress flag first, go out to
 * the office and load the town anew, so that it is built with that progress in place. Several then
 * watch the hero's pad, which is taken from him while he has to listen or answer and must come
 * back afterwards. The quiz's drawing is also tested alone, without a running game.
 */
#include "game/achievements/catalogue.h"
#include "game/flow.h"
#include "innergame/minigames/progress.h"
#include "innergame/studio/progress.h"
#include "innergame/studio/quiz.h"
#include "support/playing.h"
#include "walkthrough/inner_game.h"
#include "walkthrough/inner_studio.h"

#include <set>

namespace nightfolio {
namespace {

using walkthrough::answerQuestion;

class StudioTown : public Playing {
protected:
    void SetUp() override {
        startAt("chapter2/studio/innergame");
        inner.emplace(*player);
        inner->start();
    }
    bool isUnlocked(const std::string& achievement) {
        return game().record().achievements.contains(achievementIdentifier(achievement));
    }

    std::optional<walkthrough::InnerGamePlayer> inner;
};

TEST(Quiz, AsksAllNineQuestionsBeforeAnyComesAgain) {
    // A fixed seed gives the same draws in each run.
    platform::Random random(7);
    innergame::Quiz quiz;
    for (int round = 0; round < 2; ++round) {
        std::set<int> asked;
        // Nine draws fill the set only if none repeats; one repeat would leave eight numbers. The
        // second round, draws 10 to 18, shows that the questions start afresh.
        for (int draws = 0; draws < 9; ++draws) asked.insert(quiz.draw(random));
        EXPECT_EQ(asked, (std::set{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    }
}

TEST_F(StudioTown, TheFreedGeneralWhoIsTalkedToAtOnceSpeaksHisLinesOnce) {
    game().edit<innergame::MinigameProgress>().circlesCompleted = true;
    game().flow.gotoGameScene("game.office.storage_box", Effect::none);
    player->settle();
    game().flow.gotoInnerGameMap("studio", "castletown");
    // As soon as he stands there, long before his own words come.
    player->waitUntil([&] { return !inner->actors("general").empty(); }, "the general");
    auto& manager = dynamic_cast<innergame::InnerGameManager&>(*game().platform.scenes.currentScene());
    // Touches him directly instead of walking up to him, since the walk would take time in which
    // his own words could begin.
    manager.onObjectTouch(*inner->actors("general")[0]);

    constexpr std::string_view firstLine = "Air! Knees!";
    int firstLinesShown = 0;
    bool wasShown = false;
    while (inner->dialog() == "general") {
        const bool isShown = player->findText(firstLine).has_value();
        // Adds one only when the line appears after a step without it. A line that stays up for
        // ten steps of 50 ms therefore counts once, and one spoken again counts twice.
        firstLinesShown += isShown && !wasShown;
        wasShown = isShown;
        player->tap({285, 90});
        player->wait(50);
    }
    EXPECT_EQ(firstLinesShown, 1);
    EXPECT_TRUE(isUnlocked("achievementStatuesLiberty"));
    EXPECT_TRUE(game().innergame.hasFinishedLevel("studio"));
}

TEST_F(StudioTown, TheHeroStandsAndListensToTheWholeRiddle) {
    game().edit<innergame::StudioLevel>().musicianHasTalked = true;
    game().flow.gotoGameScene("game.office.storage_box", Effect::none);
    player->settle();
    game().flow.gotoInnerGameMap("studio", "castletown");
    inner->waitForMap("castletown");
    inner->talkTo("witchD1");
    ASSERT_TRUE(isShown("Go seek the brave one"));
    EXPECT_FALSE(player->findPicture("dpad/a_button.png")) << "no button to have her start again";
    EXPECT_FALSE(inner->hero()->isDpadEnabled());
    inner->readUntil([&] { return inner->dialog() == "witchD2"; }, "the ring");
    EXPECT_TRUE(inner->hero()->isDpadEnabled());
}

TEST_F(StudioTown, PlaysFromCoverToCrashAndEarnsBothAchievements) {
    inner->talkTo("witch");
    inner->talkTo("statue");
    inner->talkTo("merchant1");
    // Three talks are not enough; the achievement has to come during the playthrough below.
    EXPECT_FALSE(isUnlocked("achievementChitChatter"));
    playLegs(260, 260);
    EXPECT_TRUE(game().innergame.hasSeenCover("studio"));
    EXPECT_TRUE(isUnlocked("achievementChitChatter"));
    EXPECT_TRUE(isUnlocked("achievementStatuesLiberty"));
}

TEST_F(StudioTown, TheDoorWantsThreeRightAnswersInARow) {
    inner->use("PortalMusicianHouse");
    answerQuestion(*player);
    answerQuestion(*player);
    const Point wrong = walkthrough::readQuestion(*player, false);
    // A tap made too early must neither count as an answer nor free the hero. The same tap counts
    // after 1100 ms.
    player->tap(wrong);
    EXPECT_EQ(inner->dialog(), "") << "the boxes are not armed yet";
    EXPECT_FALSE(inner->hero()->isDpadEnabled());
    player->wait(1100);
    player->tap(wrong);
    EXPECT_EQ(inner->dialog(), "wrong");
    inner->readDialog();

    inner->use("PortalMusicianHouse");
    answerQuestion(*player);
    answerQuestion(*player);
    // Four right answers so far, but the wrong one between them set the run back to nothing, so it
    // stands at two and the puzzle is still unsolved.
    EXPECT_FALSE(game().record<innergame::StudioLevel>().musicianPuzzle);

    // Leaving with the boxes up frees the hero, and keeps the run.
    walkthrough::readQuestion(*player);
    game().flow.gotoInnerGame("studio");
    player->wait(1000);
    inner->start();
    EXPECT_FALSE(isShown("a) "));
    ASSERT_TRUE(inner->use("PortalMusicianHouse"));
    // The two answers given before he left and this one make three. Had leaving cleared the run,
    // another question would follow instead of the final words.
    answerQuestion(*player);
    EXPECT_EQ(inner->dialog(), "questionsFinal");
    inner->readDialog();
    inner->waitForMap("musicianHouse");
    for (const char* object : {"friedchicken", "books", "hoven", "pumpkin"}) inner->talkTo(object);
}

}
}
