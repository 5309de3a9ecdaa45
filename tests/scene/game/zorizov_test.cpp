/*
 * Tests the statue's letter puzzle twice over, first as a bare LetterGraph and then by tapping it
 * in the game, together with the laptop, the garage door and the inner game that surround it. The
 * statue comes before the laptop, whose password counts once the statue is solved. Restarts in
 * between show which progress is stored and which starts over.
 */
#include "scene/game/zorizov/letter_graph.h"
#include "support/playing.h"
#include "walkthrough/hands.h"
#include "walkthrough/inner_game.h"

namespace nightfolio {
namespace {

using enum LetterGraph::Key;

class Zorizov : public Playing {
protected:
    void tapLetters(std::initializer_list<LetterGraph::Key> keys) {
        for (const auto key : keys) {
            // The pause comes before the tap, so the previous letter has time to settle and the
            // last one is left for the caller to wait on.
            player->wait(600);
            player->tap(LetterGraph::nodes[key].touchArea().center());
        }
    }
};

TEST(LetterGraph, AnAttemptEndsWithThePhraseADeadEndOrTheThirdWrongLetter) {
    using enum LetterGraph::Outcome;
    // Set against "thekeyislost", A, L, O misses three places and fails, while T, H, K, E2 misses
    // two and stays open. T to L and then A is a single wrong letter, but a dead end.
    const std::vector<std::pair<std::vector<LetterGraph::Key>, LetterGraph::Outcome>> cases{
        {{T, H, E, K, E2, Y, I, S, L, O, S2, T2}, solved}, {{A, L, O}, failed},   {{T2, Y, I, S}, failed},
        {{T, H, E, K, E2, Y, I, S, L, A}, failed},         {{T, H, K, E2}, open},
    };
    for (const auto& [path, outcome] : cases) {
        LetterGraph graph;
        for (const auto key : path) {
            // Still open before each letter, so an outcome has to fall exactly on the last one of
            // its path.
            ASSERT_EQ(graph.outcome(), open) << graph.phrase();
            ASSERT_TRUE(graph.canVisit(key)) << graph.phrase();
            graph.visit(key);
        }
        EXPECT_EQ(graph.outcome(), outcome) << graph.phrase();
    }
}

TEST_F(Zorizov, PlaysFromTheArrivalToTheThirdDay) {
    startAt("chapter2/zorizov");
    playLegs(270, 290);
    player->watchUntilIn("game.apartment.room");
    EXPECT_TRUE(game().isChapter(Chapter::chapter3));
    EXPECT_TRUE(game().state.isSet("story.asleep"));
    EXPECT_FALSE(game().record().hasMobilePhone);
    EXPECT_TRUE(game().events.isTriggered("dialog.zevedo.zorizov"));
}

TEST_F(Zorizov, TheStatueRefusesStrayLettersAndWipesAFailedAttempt) {
    startAt("chapter2/zorizov/statue");
    player->goTo("game.zorizov.front_statue_base");
    // The first L and the second T are refused, which leaves "thalo" and not "tlthalo".
    tapLetters({T, L, T, H, A, L, O});
    EXPECT_TRUE(isShown("thalo"));
    player->wait(1500);
    EXPECT_TRUE(isShown("doesn't make any sense"));
    tapLetters({S2});
    EXPECT_FALSE(isShown("thalos")) << "the tap that dismisses the caption adds no letter";
    player->wait(1500);
    EXPECT_FALSE(player->findPicture("letters/t.png"));

    tapLetters({T, H, E, K, E2, Y, I, S, L, O, S2, T2});
    EXPECT_TRUE(game().puzzles.hasFinished("zorizov.statue"));
    restart();
    player->wait(1500);
    EXPECT_TRUE(isShown("thekeyislost"));
}

TEST_F(Zorizov, ThePasswordCountsOnlyAfterTheStatue) {
    startAt("chapter2/zorizov");
    player->goTo("game.zorizov.garage_laptop");
    walkthrough::typePassword(*player, "lost");
    EXPECT_TRUE(isShown("invalid password"));
    game().puzzles.finish("zorizov.statue");
    restart();
    // Enter alone is pressed, so the word typed before the restart must still be there.
    player->touchPicture("keys/enter.png");
    EXPECT_TRUE(game().puzzles.hasFinished("zorizov.laptop"));
    EXPECT_EQ(game().record().currentScene, "game.zorizov.garage");
}

TEST_F(Zorizov, LeavingWhileTheDoorRisesNeverReachesTheGarage) {
    startAt("chapter2/zorizov/garage");
    player->goTo("game.zorizov.front_closer");
    player->tap({230, 205});
    // Backs out while the door is still moving; the following 2 seconds would reveal a change of
    // scene left pending.
    player->wait(3700);
    player->pressBack();
    player->wait(2000);
    EXPECT_EQ(player->scene(), "game.zorizov.front");
}

TEST_F(Zorizov, TheRebelsSpeakInTurnAndStartOverAfterARestart) {
    startAt("chapter2/zorizov/innergame");
    walkthrough::InnerGamePlayer inner(*player);
    inner.start();
    inner.readDialog();
    restart();
    game().flow.gotoInnerGame("zorizov");
    inner.start();
    // Begins again with the first speaker, although one dialog was read before the restart. The
    // level stays unfinished until the fifth has been read.
    for (const std::string speaker : {"musician", "general", "witch", "musicianD2", "witchD2"}) {
        player->waitUntil([&] { return !inner.dialog().empty(); }, speaker);
        EXPECT_EQ(inner.dialog(), speaker);
        EXPECT_FALSE(game().innergame.hasFinishedLevel("zorizov"));
        inner.readDialog();
    }
    EXPECT_TRUE(game().innergame.hasFinishedLevel("zorizov"));
}

}
}
