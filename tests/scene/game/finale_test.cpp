/*
 * Tests the last chapter from the laptop's row game to the credits. The RowGame tests check the
 * rules and the machine's replies on bare boards, without a player or a scene. The Finale tests
 * play the story from checkpoints, by numbered legs or by waiting for a scene, and log the scenes
 * passed where their order matters. Many of them restart midway, since a reopened game has to
 * resume at a sensible scene without repeating or losing a step.
 */
#include "game/dialog/dialog_overlay.h"
#include "scene/game/mansion/living_room.h"
#include "scene/game/mansion/living_room_row_game.h"
#include "support/playing.h"

namespace nightfolio {
namespace {

using Side = RowGame::Side;
using Board = RowGame::Board;
using Move = RowGame::Move;

// A board holds one {sun, skull} pair of columns, 1 to 6, for each of three rows. Targets are
// listed leftwards from the nearest, then rightwards: a skull on 4 facing a sun on 1 gets 3, 2, 5,
// 6.
TEST(RowGame, PiecesSlideWithinTheirRowUpToTheOtherPiece) {
    const RowGame game;
    EXPECT_EQ(game.targets(Side::sun, 1), (std::vector{2, 3}));
    EXPECT_EQ(game.targets(Side::skull, 1), (std::vector{3, 2, 5, 6}));
    EXPECT_EQ(game.targets(Side::sun, 3), (std::vector{1, 3, 4, 5}));
    // The nimber is the XOR of the free squares between the pieces in each row. The start has gaps
    // of 2, 4 and 3, and 2 ^ 4 ^ 3 is 5.
    EXPECT_EQ(game.nimber(), 5);
    // Each sun is pinned between the edge and a skull, while the skulls can still back away.
    const RowGame stuck{{{{1, 2}, {6, 5}, {1, 2}}}};
    EXPECT_FALSE(stuck.canMove(Side::sun));
    EXPECT_TRUE(stuck.canMove(Side::skull));
}

// An answer is {row, from, to}. The machine first looks for a move that brings the XOR of the gaps
// to 0. From the start it moves row 2 from 1 to 4, which leaves gaps of 2, 1 and 3. The other
// boards are already at 0, so there it backs a skull away to the edge, or, with all skulls at the
// edge, steps one square closer.
TEST(RowGame, TheMachineBalancesTheGapsOrElseRetreatsOrCreeps) {
    struct Case {
        const char* what;
        Board board;
        Move answer;
    };
    const Case cases[] = {
        {"balances the first row that can", RowGame::start, {2, 1, 4}},
        {"after the riddle's first move, runs to the edge", {{{1, 4}, {3, 1}, {2, 6}}}, {1, 4, 6}},
        {"retreats leftwards, the later of equal rows", {{{5, 3}, {5, 3}, {5, 6}}}, {2, 3, 1}},
        {"retreats rightwards, the earlier of equal rows", {{{2, 4}, {2, 4}, {2, 1}}}, {1, 4, 6}},
        {"a leftward retreat beats an equal rightward one", {{{2, 4}, {5, 3}, {2, 1}}}, {2, 3, 1}},
        {"creeps closer in the widest row", {{{3, 1}, {3, 1}, {5, 6}}}, {1, 1, 2}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        const RowGame game{each.board};
        EXPECT_EQ(game.answer(), each.answer);
    }
}

TEST(RowGame, TheRiddlesLineBeatsTheMachine) {
    RowGame game;
    // These are {row, to} pairs for the sun. Each move brings the XOR of the gaps back to 0, so
    // the machine can merely retreat or creep. The first leaves gaps of 2, 1 and 3; the machine
    // runs to column 6 in row 1, and the second move follows it to 3, which restores the gap of 2.
    // By the eighth move all gaps are 0 and every skull stands at the edge.
    const std::pair<int, int> moves[] = {{2, 3}, {1, 3}, {2, 2}, {3, 3}, {3, 4}, {1, 4}, {3, 5}, {1, 5}};
    for (const auto& [row, to] : moves) {
        ASSERT_TRUE(game.canMove(Side::skull));
        game.move(Side::sun, row, to);
        if (!game.canMove(Side::skull)) break;
        const Move answer = game.answer();
        game.move(Side::skull, answer.row, answer.to);
        ASSERT_TRUE(game.canMove(Side::sun));
    }
    EXPECT_FALSE(game.canMove(Side::skull));
}

class Finale : public Playing {
protected:
    bool has(const std::string& step) { return game().events.isTriggered("mansion.end." + step); }
    bool isStruggling() const { return player->findPicture("button/button_struggle.png").has_value(); }
};

TEST_F(Finale, TheLaptopsGameOpensTheLastLevelAndThenStepsAside) {
    startAt("chapter4/mansion/living_room");
    EXPECT_TRUE(isShown("Are they watching?"));
    playLegs(460, 469);
    player->waitUntil([this] { return player->scene().starts_with("innergame."); }, "the inner game", 5000);
    // The record still names the living room while the inner game is on screen, which is why the
    // restart below returns there.
    EXPECT_EQ(game().record().currentScene, "game.mansion.living_room");

    restart();
    ASSERT_TRUE(player->isIn("game.mansion.living_room"));
    player->wait(1000);
    EXPECT_FALSE(game().hud.isCaptionActive()) << "the laptop is remarked on once";
    player->touchPicture("living_room/laptop.png");
    player->waitUntil([this] { return player->scene().starts_with("innergame."); }, "the inner game at once", 5000);
}

TEST_F(Finale, TheWholeLaptopOpensItsGame) {
    startAt("chapter4/mansion/living_room");
    playLegs(460, 460);
    const Box laptop = mansion::laptopBox;
    // Its corners, and the lid's top edge, where the fireplace behind it begins.
    const Point spots[] = {{laptop.x + 2, laptop.y + 2},
                           {laptop.center().x, laptop.y + 6},
                           {laptop.right() - 2, laptop.bottom() - 2},
                           {laptop.x + 2, laptop.bottom() - 2}};
    for (const Point& spot : spots) {
        SCOPED_TRACE(testing::Message() << spot.x << "," << spot.y);
        player->touch(spot);
        EXPECT_FALSE(game().hud.isCaptionActive());
        ASSERT_TRUE(player->isIn("game.mansion.living_room_laptop"));
        player->pressBack();
    }
}

TEST_F(Finale, TheRealisationKeepsThePhoneShutAndLeadsToOneInterlude) {
    startAt("chapter4/mansion/living_room-done");
    player->waitUntil([this] { return isShown("Voridu is his brother"); }, "the realisation", 5000);
    EXPECT_FALSE(player->findPicture("back_icon.png")) << "there is no way out of the finale";
    ASSERT_TRUE(player->findPicture("hud/left_tab.png"));
    std::vector<std::string> scenes{player->scene()};
    // Logs a scene only when it differs from the last one, so the list holds the changes and not
    // the samples.
    const auto noteScene = [&] {
        if (scenes.back() != player->scene()) scenes.push_back(player->scene());
    };
    player->tap(player->findPicture("hud/left_tab.png")->center());
    // Samples about a second in steps of 33 ms, so that a scene opened briefly by the tap on the
    // phone's tab would be caught.
    for (int frame = 0; frame < 30; ++frame) {
        player->wait(33);
        noteScene();
    }
    // The condition also logs the scene whenever it is checked, which keeps the list complete
    // during the wait.
    player->watchUntil(
        [&] {
            noteScene();
            return has("voridu_arrives") && player->isIn("game.mansion.living_room");
        },
        "Voridu");
    EXPECT_EQ(scenes, (std::vector<std::string>{"game.mansion.living_room", "game.timed", "game.mansion.living_room"}));
}

TEST_F(Finale, TheFinaleResumesAtItsCutScenesButNotItsInterludes) {
    startAt("chapter4/mansion/living_room-done");
    player->watchUntil([this] { return player->isIn("game.timed"); }, "Voridu's footsteps");
    // The interlude is not a place to resume at. The game returns to the living room, and the
    // footsteps must lead to the interlude once more.
    restart();
    EXPECT_TRUE(player->isIn("game.mansion.living_room"));
    player->watchUntil([this] { return player->isIn("game.timed"); }, "his footsteps again", 5000);

    playLegs(480, 480);
    player->watchUntil([this] { return game().dialog.isOpen(); }, "Voridu's talk");
    // Asks the first question on offer until the talk ends, which shows as an empty list.
    for (auto questions = player->readToQuestions(); !questions.empty(); questions = player->readToQuestions()) {
        player->ask(questions.front().name);
    }
    player->watchUntil([this] { return player->isIn("game.mansion.living_room_zorev"); }, "Zorev");
    restart();
    EXPECT_TRUE(player->isIn("game.mansion.living_room_zorev"));
}

TEST_F(Finale, ALostStruggleIsTriedAgainWithoutItsCall) {
    startAt("chapter4/mansion/living_room_struggle");
    player->watchUntil([this] { return isStruggling(); }, "the struggle");
    player->wait(2000);
    EXPECT_TRUE(player->isIn("game.mansion.living_room")) << "the force lasts three seconds";
    player->waitUntil([this] { return player->isIn("game.mansion.living_room_shot"); }, "the shot", 2000);
    EXPECT_FALSE(isStruggling());
    player->touchText("TRY AGAIN");
    player->waitUntil([this] { return isStruggling(); }, "a fresh struggle", 2000);
    EXPECT_FALSE(game().hud.isCaptionActive());

    // Holding the button gives one push only.
    player->down({460, 274});
    player->waitUntil([this] { return player->isIn("game.mansion.living_room_shot"); }, "the shot", 4000);
    // The button is released before the restart so that the held press does not carry over into
    // the next struggle.
    player->up();
    restart();
    player->waitUntil([this] { return isStruggling(); }, "a struggle after the restart", 2000);
    EXPECT_FALSE(has("gun_struggle_end"));
}

TEST_F(Finale, TheStruggleWonTheStoryPlaysToTheMenu) {
    startAt("chapter4/mansion/living_room_struggle");
    playLegs(484, 484);
    player->waitUntil([this] { return player->isIn("game.mansion.front_police"); }, "the police", 3000);
    EXPECT_FALSE(isStruggling());
    playLegs(485, 499);
    EXPECT_TRUE(player->isIn("menu"));
    // The record stays on the credits although the menu is showing.
    EXPECT_EQ(game().record().currentScene, "scene.game.credits");
    EXPECT_EQ(game().record().currentChapter, Chapter::epilogue);
}

TEST_F(Finale, ClosedDuringTheEpiloguesHeadingTheGameGoesOnToTheEpilogue) {
    startAt("chapter4/mansion/living_room_struggle");
    playLegs(484, 484);
    player->watchUntil([this] { return player->isIn("game.chapter"); }, "the epilogue's heading");
    restart();
    std::vector<std::string> scenes{player->scene()};
    player->watchUntil(
        [&] {
            if (scenes.back() != player->scene()) scenes.push_back(player->scene());
            return player->isIn("game.epilogue");
        },
        "the epilogue");
    EXPECT_EQ(scenes, (std::vector<std::string>{"game.chapter", "game.epilogue"}));
}

TEST_F(Finale, TheEndingSurvivesBeingClosedAtAnyPoint) {
    struct Closed {};
    // Each round closes the game 613 moves later than the last: at move 40, 653, 1266 and so on.
    // The loop ends with the first round that plays through before its move is reached.
    for (int closedAt = 40;; closedAt += 613) {
        SCOPED_TRACE(closedAt);
        startAt("chapter4/mansion/living_room-done");
        int moves = 0;
        player->beforeEachMove = [&] {
            if (++moves == closedAt) throw Closed{};
        };
        try {
            playLegs(480, 499);
            break;
        } catch (const Closed&) {
            player->beforeEachMove = {};
            restart();
            // The legs start again from 480 wherever the game was closed, so they have to cope
            // with steps that are already done.
            playLegs(480, 499);
        }
        EXPECT_TRUE(player->isIn("menu"));
    }
}

}
}
