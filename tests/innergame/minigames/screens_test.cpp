/*
 * Plays the minigames on their real screens with simulated touches, at two screen widths. The
 * fixture opens a game within a level, and can leave it, restart the app and resume from the save.
 * The tests check pictures as well as the stored progress, since the two can differ while
 * something is moving or after a restart. The last test replays the end of the office level while
 * the app keeps closing.
 */
#include <gtest/gtest.h>

#include "game/achievements/catalogue.h"
#include "game/flow.h"
#include "innergame/minigames/progress.h"
#include "walkthrough/inner_game.h"
#include "walkthrough/legs.h"
#include "walkthrough/minigames.h"

namespace nightfolio::walkthrough {
namespace {

using innergame::SokobanBoard;
using innergame::StoneWheel;

/// On the widest screen and on the narrowest.
class Minigame : public testing::TestWithParam<int> {
protected:
    Minigame() { driver.gotoScene("scene.game.office.storage_box"); }
    void TearDown() override { EXPECT_EQ(driver.missing(), std::set<std::string>{}); }

    void open(const std::string& level, const std::string& name) {
        player.settle();
        game().innergame.setCurrentLevel(level);
        game().flow.gotoInnerGameScene("innergame." + name);
        player.watchUntilIn("innergame." + name);
    }
    // Leaves by the back button, which leads to the office, and comes back through a restart to
    // the same screen. What the test finds afterwards has therefore come from the save.
    void leaveAndResume() {
        const std::string screen = player.scene();
        player.pressBack();
        player.wait(5000);
        ASSERT_EQ(player.scene(), "game.office.storage_box");
        restartAndResume();
        ASSERT_EQ(player.scene(), screen);
    }
    // Needs a current level, as open() sets it, because the stored one is dereferenced. Only the
    // level is named here, so the save decides which screen appears.
    void restartAndResume() {
        driver.restart();
        player.wait(1000);
        ASSERT_TRUE(game().load());
        game().flow.gotoInnerGame(*game().innergame.getCurrentLevel());
        player.settle();
    }

    Game& game() { return driver.game(); }
    const innergame::MinigameProgress& progress() { return game().record<innergame::MinigameProgress>(); }
    const SokobanBoard& board() { return game().record<SokobanBoard>(); }
    bool hasEarned(const std::string& name) {
        return game().record().achievements.contains(achievementIdentifier("achievement" + name));
    }
    std::vector<Point> cards() const {
        std::vector<Point> centers;
        for (const auto& picture : driver.pictures()) {
            // Finds cards that show their backs. The positions in this list identify the cards for
            // followShuffle.
            if (picture.name.ends_with("cards/deck.png")) centers.push_back(picture.box.center());
        }
        return centers;
    }
    /// Follows the lowered card through the shuffle and picks it, or its neighbour. Gives how long each swap took.
    std::vector<double> followShuffle(bool isRight = true) {
        InnerGamePlayer inner(player);
        inner.readUntil([&] { return inner.dialog() == "fortune-follow-inst"; }, "a shuffle");
        player.wait(1600);
        // The cards keep their order in the display tree, which stands in for keeping an eye on one.
        const auto lowered = cards();
        // y grows downwards, so the lowered card has the greatest y. Its index is kept, not its
        // place on the screen.
        const size_t followed = std::ranges::max_element(lowered, {}, &Point::y) - lowered.begin();
        inner.readDialog();
        // The card goes back into the row, and the first swap starts two seconds after the words.
        player.wait(1500);
        // 1500 ms have passed since the words, and 500 more make up the two seconds, so the first
        // swap is timed from its start.
        double lastRest = game().platform.clock.now() + 500;
        bool wasMoving = false;
        std::vector<double> swapTimes;
        while (inner.dialog() != "fortune-find-your-card") {
            player.wait(1);
            const auto now = cards();
            // At rest the cards share one y, so a card at another height means a swap is under
            // way. The change back to equal heights marks its end.
            const bool isMoving = std::ranges::any_of(now, [&](Point card) { return card.y != now[0].y; });
            if (wasMoving && !isMoving) {
                swapTimes.push_back(game().platform.clock.now() - lastRest);
                lastRest = game().platform.clock.now();
            }
            wasMoving = isMoving;
        }
        inner.readDialog();
        // The neighbour of the last card is the first one, which the remainder takes care of.
        player.tap(cards().at(isRight ? followed : (followed + 1) % lowered.size()));
        return swapTimes;
    }
    std::array<size_t, 3> boneCounts() {
        const auto bones = seenBones(player);
        return {bones[0].size(), bones[1].size(), bones[2].size()};
    }

    // Declared before player, which is built from it; members are constructed in this order.
    Driver driver{{.pixelWidth = GetParam(), .pixelHeight = 640}};
    Player player{driver};
};

INSTANTIATE_TEST_SUITE_P(Screens, Minigame, testing::Values(1138, 960));

TEST_P(Minigame, BonesComeFromOneBasketAndLeavingIsNoLoss) {
    open("conference", "bones");
    awaitBonesTurn(player);
    const auto bones = seenBones(player);
    player.tap(bones[0][0]);
    // The second tap on the same bone takes back the choice, so the go button is missing. The
    // third chooses it again, to show that choosing in another basket drops it.
    player.tap(bones[0][0]);
    EXPECT_FALSE(player.findPicture("bones/go.png"));
    player.tap(bones[0][0]);
    takeBones(player, {2, 3});
    awaitBonesTurn(player);
    // From 2, 3, 4 the player takes three out of basket 2, leaving 2, 3, 1. The skeleton cannot
    // win from there and takes one from the fullest basket, which gives 2, 2, 1.
    EXPECT_EQ(boneCounts(), (std::array<size_t, 3>{2, 2, 1}));
    player.touchPicture("bones/reset.png");
    EXPECT_EQ(boneCounts(), (std::array<size_t, 3>{2, 3, 4}));

    leaveAndResume();
    winBones(player);
    EXPECT_TRUE(progress().bones);
    EXPECT_EQ(game().record().innergame.currentMap, "temple");
    // Neither the reset nor leaving in the middle of a game counted as a loss.
    EXPECT_TRUE(hasEarned("MathemorticianMaster"));
}

TEST_P(Minigame, ALostGameOfBonesStartsOverAndCostsTheMastersTitle) {
    open("conference", "bones");
    // Only three bones from basket 2 beat the skeleton, so taking four begins a lost game.
    for (const nim::Move move : {nim::Move{2, 4}, nim::Move{0, 2}}) {
        awaitBonesTurn(player);
        takeBones(player, move);
    }
    awaitBonesTurn(player);
    EXPECT_TRUE(progress().bonesFailed);
    EXPECT_EQ(boneCounts(), (std::array<size_t, 3>{2, 3, 4}));
    winBones(player);
    EXPECT_TRUE(hasEarned("Mathemortician"));
    EXPECT_FALSE(hasEarned("MathemorticianMaster"));
}

TEST_P(Minigame, RingsStartOverWhenLeftAndStaySolved) {
    open("studio", "circles");
    // This turn must be forgotten on leaving. The taps that follow, one on ring 3 and two on ring
    // 1, solve the puzzle only if ring 0 is back at its start.
    turnRing(player, 0);
    leaveAndResume();
    turnRing(player, 3);
    turnRing(player, 1);
    EXPECT_FALSE(progress().circlesCompleted);
    turnRing(player, 1);
    EXPECT_TRUE(progress().circlesCompleted);
    // Once solved, the rings stay solved through a restart, and the way to the town is still open.
    leaveAndResume();
    winCircles(player);
    EXPECT_EQ(game().record().innergame.currentMap, "castletown");
}

TEST_P(Minigame, SolvedRingsLeadBackToTheTown) {
    open("studio", "circles");
    winCircles(player);
    EXPECT_TRUE(game().puzzles.hasFinished("innergame.circles"));
}

TEST_P(Minigame, AWrongCardRepeatsTheStageAndLeavingRepeatsTheReading) {
    open("office", "fortune");
    InnerGamePlayer inner(player);
    for (int stage = 0; stage < 3; ++stage) pickCard(player, false);
    inner.readUntil([&] { return inner.dialog() == "fortune-not-card"; }, "the fool");
    EXPECT_TRUE(player.findPicture("cards/fool.png"));
    EXPECT_TRUE(hasEarned("TheFool"));
    leaveAndResume();
    // Resuming goes back to the reading of the card, with its face shown, and not into the
    // shuffle.
    EXPECT_EQ(inner.dialog(), "fortune-card1-2");
    EXPECT_TRUE(player.findPicture("cards/sun.png"));
    winFortune(player);
    // The wrong picks before the restart still count, although the game is won in the end.
    EXPECT_FALSE(hasEarned("TheGazer"));
}

TEST_P(Minigame, ShufflesGrowLongerThroughARunAndQuickenFromSwapToSwap) {
    open("office", "fortune");
    for (int stage = 0; stage < 2; ++stage) pickCard(player);
    // A wrong pick on purpose: the stage is dealt again with the same number of swaps, and only a
    // right pick raises it to 60.
    const auto first = followShuffle(false);
    ASSERT_EQ(first.size(), 40U);
    // Nine steps of 50 ms, then of 40 ms, then of 32 ms, which is less than a frame, so one frame each. The first is
    // timed from the words, which were read a frame late.
    constexpr double frame = platform::Clock::frameTime;
    // Nine steps of 50 ms make 450 and nine of 40 make 360. From the third swap on, nine frames
    // make 300, and the last swap is no faster.
    for (const auto& [swap, time, slack] :
         {std::tuple{0, 450.0, 2 * frame}, {1, 360.0, frame}, {2, 300.0, 1.0}, {39, 300.0, 1.0}})
        EXPECT_NEAR(first[swap], time, slack) << swap;
    EXPECT_EQ(followShuffle().size(), 40U) << "a wrong pick deals the stage again";
    EXPECT_EQ(followShuffle().size(), 60U);

    // Saved before the restart so that loading finds it. The same stage took 40 swaps above and
    // takes 20 now, so the length follows the run and not the stage.
    game().edit<innergame::MinigameProgress>().fortuneCardStage = 2;
    game().save();
    restartAndResume();
    EXPECT_EQ(followShuffle().size(), 20U) << "a new run of the app";
    EXPECT_EQ(followShuffle(false).size(), 40U);
}

TEST_P(Minigame, TheFortuneEndsTheLevelEvenAfterARestartInItsLastWords) {
    open("office", "fortune");
    InnerGamePlayer inner(player);
    for (int stage = 0; stage < 4; ++stage) pickCard(player);
    inner.readUntil([&] { return inner.dialog() == "fortune-done"; }, "the warning");
    player.wait(500);
    EXPECT_TRUE(hasEarned("TheGazer"));
    restartAndResume();
    // The four right picks are not asked for again; the last words are simply repeated, and
    // reading them ends the level.
    EXPECT_EQ(inner.dialog(), "fortune-done");
    winFortune(player);
    player.watchUntilIn("innergame.cover");
}

TEST_P(Minigame, RocksStayWithinReachStartOverWhenLeftAndAreRemembered) {
    open("conference", "rocks");
    player.settle();
    dragFragment(player, 0, StoneWheel::slots[0]);
    // The target lies outside the box checked below on both axes, so the fragment has to be held
    // back at the edge.
    dragFragment(player, 1, {46, 21});
    EXPECT_TRUE(Box(60, 50, 100, 100).contains(player.findPicture("rocks-02.png")->center()));
    player.drag({450, 180}, {374, 260});
    EXPECT_EQ(player.findPicture("rocks-01.png")->center(), StoneWheel::slots[0]) << "it turned before it was whole";
    leaveAndResume();
    // Leaving has undone the placement: the fragment is no longer in its slot.
    EXPECT_EQ(player.findPicture("rocks-01.png")->center(), Point(105, 83));
    winRocks(player);
    EXPECT_TRUE(progress().rocks);

    game().flow.cancelFade();
    // The screen is opened once more although progress already records the win. It can be played
    // again and still leads to the graveyard.
    open("conference", "rocks");
    winRocks(player);
    EXPECT_EQ(game().record().innergame.currentMap, "graveyard");
}

TEST_P(Minigame, TheFallEndsInTheCellarWhichIsResumedAndWon) {
    open("devove", "falling");
    leaveAndResume();
    // Nothing is pressed here: the fall ends by itself and the cellar follows.
    player.watchUntilIn("innergame.sokoban");
    player.wait(1000);
    for (const char letter : {'r', 'd'}) stepSokoban(player, letter);
    leaveAndResume();
    EXPECT_EQ(board().hero(), (SokobanBoard::Cell{8, 10}));

    // The app closes on the push that covers the last button.
    struct Closed {};
    // Runs before every move, so the throw comes with the first move after the board is solved,
    // before the gate has been used.
    player.beforeEachMove = [&] {
        if (board().isSolved()) throw Closed{};
    };
    EXPECT_THROW(winSokoban(player), Closed);
    // The restored board is still solved, so the hook would throw again in the winSokoban below,
    // where nothing catches it.
    player.beforeEachMove = {};
    restartAndResume();
    // A solved board shows the gate and offers no undo; the title comes after the hero has left.
    EXPECT_TRUE(player.findPicture("sokoban/gate.png"));
    EXPECT_FALSE(player.findPicture("sokoban/undo.png"));
    EXPECT_FALSE(hasEarned("BarrelMaster"));
    winSokoban(player);
    InnerGamePlayer(player).waitForMap("prison");
    EXPECT_TRUE(hasEarned("BarrelMaster"));
}

TEST_P(Minigame, AnOpenGateOnAnUnsolvedBoardIsAGapInTheWall) {
    // The gate is opened in the record before the screen is built, while the barrels are still at
    // their start. The pictures are then the reverse of those on a solved board: no gate, but
    // reset and undo.
    game().edit<SokobanBoard>().openGate();
    game().edit<SokobanBoard>().sokobanStarted = true;
    open("devove", "sokoban");
    player.wait(1000);
    EXPECT_FALSE(player.findPicture("sokoban/gate.png"));
    EXPECT_TRUE(player.findPicture("sokoban/reset.png"));
    EXPECT_TRUE(player.findPicture("sokoban/undo.png"));
}

TEST_P(Minigame, APushThatIsCutShortCanBeUndone) {
    open("devove", "sokoban");
    // The first round restarts the app right after the push and the second undoes it without a
    // restart. The undo at the end of each round brings back the starting board for the next.
    for (const bool restarts : {true, false}) {
        player.wait(1000);
        // At most two taps, so that a push which does not happen fails the check below instead of
        // looping for ever.
        for (int taps = 0; taps < 2 && !board().canUndo(); ++taps) {
            player.wait(200);
            player.tap({125, 282});
        }
        ASSERT_TRUE(board().hasBarrel({7, 11}));
        if (restarts) restartAndResume();
        player.touchPicture("sokoban/undo.png");
        player.wait(500);
        EXPECT_TRUE(board().hasSamePieces({}));
        // The hero's picture must be back in place too, not just the pieces on the board.
        EXPECT_EQ(player.findPicture("tmp_george.png")->center(), Point(370, 230));
    }
}

TEST(OfficeLevelLegs, ReachTheCrashThoughTheAppKeepsClosing) {
    Driver driver({.checkpoint = "chapter1/office/innergame-fortune"});
    Player player(driver);
    struct Closed {};
    int moves = 0, launches = 1;
    player.beforeEachMove = [&] {
        // The first launch closes on its 131st move and the second on its 261st. With the growing
        // allowance a later launch gets past the point where an earlier one stopped.
        if (++moves > 130 * launches) throw Closed{};
    };
    for (; !driver.game().innergame.hasFinishedLevel("office") && launches < 30; ++launches, moves = 0) {
        try {
            playLegs(player, driver, 130, 130);
        } catch (const Closed&) {
            driver.restart();
            driver.wait(1000);
        }
    }
    EXPECT_GT(launches, 4);
    // The loop gives up at 30 even if the level is unfinished, so this check turns giving up into
    // a failure.
    EXPECT_LT(launches, 30);
}

}
}
