/*
 * Drives the running game through a simulated player and checks what a visit leaves behind:
 * triggered events, pictures on view and captions. startAt picks the starting situation and
 * playLegs runs a numbered stretch of the walkthrough. The narrower tests then restart, wait or
 * tap at awkward moments to see what is repeated and what is remembered.
 */
#include "innergame/minigames/sokoban_board.h"
#include "support/playing.h"

namespace nightfolio {
namespace {

using innergame::SokobanBoard;
using Rivals = Playing;

constexpr Point callButton{285, 222};
constexpr Point secretarysDesk{180, 280};
constexpr Point razadusDoor{285, 200};

TEST_F(Rivals, TheBadgeLeadsFromTheStreetToTheSurgeryNote) {
    startAt("chapter3/rivals");
    playLegs(320, 320);
    EXPECT_TRUE(game().events.isTriggered("rivals.attendant.shownDavadBox"));
    EXPECT_TRUE(answers({300, 210}, "plastic surgery")) << "the note can be read again";
}

TEST_F(Rivals, TheVisitSurvivesBeingClosedAtAnyPoint) {
    struct Closed {};
    // The loop has no bound of its own: the game closes at move 20, 117, 214 and so on, until a
    // run finishes in fewer moves than closedAt and reaches the break. Because the hook compares
    // with ==, the replay after the restart is not cut again: the counter has already passed
    // closedAt.
    for (int closedAt = 20;; closedAt += 97) {
        SCOPED_TRACE(closedAt);
        startAt("chapter3/rivals/reception");
        int moves = 0;
        player->beforeEachMove = [&] {
            if (++moves == closedAt) throw Closed{};
        };
        try {
            playLegs(320, 320);
            break;
        } catch (const Closed&) {
            restart();
            playLegs(320, 320);
        }
        EXPECT_TRUE(game().events.isTriggered("knows_zoriz"));
    }
}

TEST_F(Rivals, TheInterviewLocksTheDoorAndBringsOutTheBox) {
    startAt("chapter3/rivals/reception");
    EXPECT_FALSE(player->findPicture("reception/box.png"));
    EXPECT_TRUE(answers(secretarysDesk, "Can I help you?"));

    player->goTo("game.rivals.office_closer");
    player->talk();
    player->watchUntilIn("game.rivals.door");
    EXPECT_TRUE(answers(razadusDoor, "It's locked"));

    player->goTo("game.rivals.reception");
    EXPECT_TRUE(player->findPicture("reception/box.png"));
    EXPECT_TRUE(answers(secretarysDesk, "busy now"));
}

TEST_F(Rivals, TheSecretaryRepeatsHerselfOnlyIfSheWasCutShort) {
    startAt("chapter3/rivals/after_office");
    driver->gotoScene("game.rivals.reception");
    player->watchUntil([this] { return isShown("Everything he had"); }, "her second line");
    // Closing during the second line has to bring back the first. Once both have been settled, a
    // further restart must stay silent.
    restart();
    player->waitUntil([this] { return isShown("One moment"); }, "her first line", 5000);
    player->settle();
    restart();
    player->wait(1000);
    EXPECT_FALSE(game().hud.isCaptionActive());
}

TEST_F(Rivals, RazaduGreetsOnceAndCanBeAskedAgainAfterAPause) {
    startAt("chapter3/rivals/hallway");
    driver->gotoScene("game.rivals.office");
    player->waitUntil([this] { return isShown("Welcome"); }, "the greeting", 5000);
    // Closed while the greeting is still up, it nevertheless counts as given.
    restart();
    player->wait(1000);
    EXPECT_FALSE(game().hud.isCaptionActive());

    player->goTo("game.rivals.office_closer");
    player->ask("we've met");
    player->readToQuestions();
    player->pressBack();
    ASSERT_EQ(player->scene(), "game.rivals.office_closer");
    player->touchPicture("closer/razadu.png");
    EXPECT_EQ(player->readToQuestions().size(), 3u);
}

TEST_F(Rivals, TheElevatorTakesItsTimeHoweverOftenItIsCalled) {
    startAt("chapter3/rivals");
    player->goTo("game.rivals.elevator");
    const auto hasArrived = [this] { return player->findPicture("elevator_light_up.png").has_value(); };
    for (int press = 0; press < 5; ++press) player->tap(callButton);
    player->wait(1000);
    EXPECT_FALSE(hasArrived());
    player->waitUntil(hasArrived, "the bell", 2500);
    // The bell starts a second stretch: the player is still here after 1800 ms and in the
    // reception at most 1000 ms later, so the ride lasts between 1.8 and 2.8 seconds.
    player->wait(1800);
    EXPECT_EQ(player->scene(), "game.rivals.elevator");
    player->waitUntil([this] { return player->isIn("game.rivals.reception"); }, "the reception", 1000);
}

TEST_F(Rivals, TheStreetDropsTheSokobansUndoList) {
    startAt("chapter3/rivals/reception");
    for (const auto direction : {SokobanBoard::left, SokobanBoard::up}) game().edit<SokobanBoard>().step(direction);
    ASSERT_TRUE(game().record<SokobanBoard>().canUndo());
    player->goTo("game.rivals.front");
    EXPECT_FALSE(game().record<SokobanBoard>().canUndo());
}

}
}
