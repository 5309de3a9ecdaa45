/*
 * Plays the police station visit through the simulated player and checks what unlocks what: the
 * talk frees the thermostat, the heat empties the office, and the case file and badge yield their
 * leads. Long runs go through playLegs, while the narrower tests start at a saved situation and
 * often trigger an event by hand in place of the scene that would cause it. Progress lives in the
 * game's record, so several tests leave a scene and come back to prove that it is rebuilt from
 * there.
 */
#include "game/achievements/catalogue.h"
#include "game/inventory/inventory.h"
#include "game/maps/maps.h"
#include "innergame/minigames/sokoban_board.h"
#include "support/playing.h"

namespace nightfolio {
namespace {

using innergame::SokobanBoard;
using Station = Playing;

constexpr Point chair{210, 290};
constexpr Point red{190, 183}, blue{226, 183}, yellow{262, 183}, green{298, 183};
constexpr Point slider{344, 225};
constexpr Point furtherButton{341, 134};
constexpr Point paperInView{286, 200};

TEST_F(Station, PlaysFromTheFrontDoorToTheBadgeAndBothLeads) {
    startAt("chapter3/station");
    playLegs(305, 318);
    EXPECT_TRUE(game().inventory.hasPickedUpItem("PoliceBadge"));
    EXPECT_TRUE(game().maps.hasKnownPlace("hospital"));
    EXPECT_TRUE(game().maps.hasKnownPlace("rivals"));
}

TEST_F(Station, TheVisitSurvivesBeingClosedAtAnyPoint) {
    struct Closed {};
    // Closing is tried at move 30, 161, 292 and so on. A run shorter than closedAt never throws,
    // reaches the break and ends the loop, so the expectation below covers the interrupted runs.
    for (int closedAt = 30;; closedAt += 131) {
        SCOPED_TRACE(closedAt);
        startAt("chapter3/station/hallway");
        int moves = 0;
        player->beforeEachMove = [&] {
            if (++moves == closedAt) throw Closed{};
        };
        try {
            playLegs(305, 318);
            break;
        } catch (const Closed&) {
            // Without the hook, the replay runs uncounted and cannot be cut a second time.
            player->beforeEachMove = {};
            restart();
            playLegs(305, 318);
        }
        EXPECT_TRUE(game().inventory.hasPickedUpItem("PoliceBadge"));
    }
}

TEST_F(Station, TheAttendantSendsTheDetectiveBackToTheLobbyOrOnToZevedo) {
    startAt("chapter3/station");
    player->goTo("game.station.lobby_counter");
    player->talk({"Nothing"});
    player->watchUntilIn("game.station.lobby");
    EXPECT_EQ(player->scene(), "game.station.lobby");
    player->goTo("game.station.hallway");
    EXPECT_TRUE(game().events.isTriggered("station.attendant"));
}

TEST_F(Station, ZevedoMustLookUpBeforeTheChairCanBeTaken) {
    startAt("chapter3/station/office");
    EXPECT_TRUE(player->findPicture("zevedo_head_down.png"));
    player->tap(chair);
    // 200 ms after the tap the office must still be showing; with the 700 ms below, about 0.9
    // seconds have passed before the chair is tried again.
    player->wait(200);
    EXPECT_EQ(player->scene(), "game.station.office");

    player->wait(700);
    player->touch(chair);  // Reads the greeting away first.
    EXPECT_TRUE(game().events.isTriggered("station.zevedo_greet"));
    player->waitUntil([this] { return player->isIn("game.station.office_zevedo"); }, "his close-up", 2000);

    player->talk();
    EXPECT_TRUE(game().events.isTriggered("dialogs.zevedo.station.done"));
    // Once the talk is done the greeting no longer stands in the way, so a bare tap has to reach
    // the close-up in half the time allowed above.
    player->pressBack();
    player->tap(chair);
    player->waitUntil([this] { return player->isIn("game.station.office_zevedo"); }, "his close-up at once", 1000);
}

TEST_F(Station, TheThermostatWaitsForZevedoThenTakesOnlyTheCandlesOrder) {
    startAt("chapter3/station/hallway");
    player->goTo("game.station.hallway_thermostat");
    for (const Point control : {red, slider, furtherButton}) {
        EXPECT_TRUE(answers(control, "talk to Detective Deviro first")) << control.x;
    }
    EXPECT_TRUE(player->findPicture("buttons/red.png")) << "no button lights before the talk";

    // Set directly, so that this test does not depend on playing the conversation. The scene is
    // then left and entered again, and the controls are judged on a fresh visit.
    game().events.trigger("dialogs.zevedo.station.done");
    player->goTo("game.station.hallway_door");
    player->goTo("game.station.hallway_thermostat");
    EXPECT_TRUE(answers(slider, "locked by something"));
    EXPECT_TRUE(answers(furtherButton, "Nothing happened."));

    // All four buttons in a wrong order. buttons/green.png is the unlit picture, so its absence
    // means that the button is lit; 400 ms later it is back and the puzzle is still unsolved.
    for (const Point button : {red, blue, yellow, green}) player->tap(button);
    EXPECT_FALSE(player->findPicture("buttons/green.png")) << "all four are lit until the reset";
    player->wait(400);
    EXPECT_TRUE(player->findPicture("buttons/green.png"));
    EXPECT_FALSE(game().puzzles.hasFinished("station.thermostat"));

    // Four taps but three different buttons, since red is pressed twice. Blue is still missing, so
    // the attempt stays unfinished and must be gone after leaving and returning.
    for (const Point button : {red, yellow, red, green}) player->tap(button);
    player->goTo("game.station.hallway_door");
    player->goTo("game.station.hallway_thermostat");
    EXPECT_TRUE(player->findPicture("buttons/red.png")) << "a half-made attempt is forgotten";

    // The right order is red, yellow, green, blue. It frees the slider, and moving that is what
    // turns on the heat; a second try at the slider is refused.
    for (const Point button : {red, yellow, green, blue}) player->tap(button);
    EXPECT_TRUE(game().puzzles.hasFinished("station.thermostat"));
    player->tap(slider);
    EXPECT_TRUE(game().events.isTriggered("station.thermostat.heat"));
    EXPECT_TRUE(isShown("84 F"));
    EXPECT_TRUE(answers(slider, "won't move any more"));
}

TEST_F(Station, TheCandlesShowTheirOrderButNothingSaysIt) {
    startAt("chapter3/station/office");
    player->goTo("game.station.office_candles");
    for (const Point candle : {Point{196, 170}, Point{280, 170}, Point{364, 170}, Point{448, 170}}) {
        player->tap(candle);
        // Half a second gives a caption time to appear, so the check does not pass merely because
        // it looked too early.
        player->wait(500);
        EXPECT_FALSE(game().hud.isCaptionActive()) << candle.x;
    }
}

TEST_F(Station, ZevedoLeavesOnceWhenTheHeatComesOn) {
    startAt("chapter3/station/hallway");
    player->goTo("game.station.hallway_door");
    // Entered first without heat, as a control: otherwise a complaint that always plays at this
    // door would pass the checks further down.
    player->wait(1000);
    EXPECT_FALSE(game().hud.isCaptionActive()) << "no heat, no complaint";

    game().events.trigger("station.thermostat.heat");
    player->goTo("game.station.hallway");
    driver->gotoScene("game.station.hallway_door");
    player->waitUntil([this] { return isShown("heat up"); }, "his complaint", 2000);
    player->watchUntil([this] { return isShown("what the police knows"); }, "the detective's remark");
    EXPECT_TRUE(game().events.isTriggered("station.zevedo_left"));

    player->goTo("game.station.office");
    EXPECT_FALSE(player->findPicture("zevedo_body.png"));
    player->goTo("game.station.hallway_door");
    player->wait(1000);
    EXPECT_FALSE(game().hud.isCaptionActive()) << "he leaves only once";
}

TEST_F(Station, TheCaseFileOpensWhereItWasLeft) {
    startAt("chapter3/station/office_desk");
    driver->gotoScene("game.station.office_desk_file");
    player->wait(1000);
    EXPECT_TRUE(isShown("no suspects")) << "the first visit's remark";
    EXPECT_TRUE(isShown("Dov Rivaz"));
    EXPECT_TRUE(player->findPicture("catalog/right.png"));
    EXPECT_FALSE(player->findPicture("catalog/left.png"));

    player->settle();
    // Two slides go from the first position, with an arrow on the right alone, to the last, with
    // one on the left alone. The 800 ms wait lets a slide end before the next arrow is looked up.
    for (int slide = 0; slide < 2; ++slide) {
        player->touch(player->findPicture("catalog/right.png")->center());
        player->wait(800);
    }
    EXPECT_FALSE(player->findPicture("catalog/right.png"));
    player->goTo("game.station.office_desk_closer");
    player->goTo("game.station.office_desk_file");
    player->wait(700);
    // The remark belongs to the first visit, whereas the slide position outlasts the scene, as the
    // swapped arrows show.
    EXPECT_FALSE(isShown("no suspects"));
    EXPECT_FALSE(player->findPicture("catalog/right.png"));
    EXPECT_TRUE(player->findPicture("catalog/left.png"));

    EXPECT_TRUE(answers({480, 200}, "motive")) << "the letter, slid aside, still answers";
    EXPECT_TRUE(answers(paperInView, "psychiatrist"));
    EXPECT_TRUE(game().maps.hasKnownPlace("hospital"));
    // The paper in view gives away one place and must not reveal the other along with it.
    EXPECT_FALSE(game().maps.hasKnownPlace("rivals"));
}

TEST_F(Station, TheBadgeIsTakenForGoodAndTheJokeEarnsItsAchievement) {
    startAt("chapter3/station/office_desk");
    EXPECT_TRUE(player->findPicture("badge_on_table.png"));
    player->tap({253, 158});
    player->wait(300);
    player->pressBack();
    EXPECT_TRUE(game().record().achievements.contains(achievementIdentifier("achievementUrbanLegend")))
        << "leaving with the caption up still counts";

    player->goTo("game.station.office_desk_closer");
    player->touchPicture("closer/badge.png");
    // Having picked an item up and still holding it are separate facts. With the badge thrown
    // away, the table and the closer view can stay empty only if they go by the first.
    game().inventory.discard("PoliceBadge");
    player->goTo("game.station.office_desk");
    EXPECT_FALSE(player->findPicture("badge_on_table.png"));
    player->goTo("game.station.office_desk_closer");
    EXPECT_FALSE(player->findPicture("closer/badge.png"));
}

TEST_F(Station, TheEntranceDropsTheSokobansUndoList) {
    startAt("chapter3/station/hallway");
    game().edit<SokobanBoard>().step(SokobanBoard::left);
    // Makes sure that there is a move to undo; without it the check after the entrance would prove
    // nothing.
    ASSERT_TRUE(game().record<SokobanBoard>().canUndo());
    player->goTo("game.station.entrance");
    EXPECT_FALSE(game().record<SokobanBoard>().canUndo());
}

}
}
