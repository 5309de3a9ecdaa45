/*
 * Checks the lap counter on its own, then plays the conference and mansion levels through a
 * simulated player. The fixture opens a level from an office checkpoint and can reopen it after a
 * restart, so the tests can compare what is remembered with what begins again. Whole playthroughs
 * run next to shorter scenes about the tomb, the skeleton's bridge and the ending.
 */
#include "game/achievements/catalogue.h"
#include "innergame/conference/lap_counter.h"
#include "platform/platform.h"
#include "support/playing.h"
#include "walkthrough/inner_conference.h"
#include "walkthrough/inner_game.h"
#include "walkthrough/minigames.h"

namespace nightfolio {
namespace {

TEST(LapCounter, CountsGatesPassedInOrderWhateverTheWayBetween) {
    // c is a corner of the ring, beside no gate.
    const std::map<char, Point> gates{{'S', {0, 1}}, {'E', {2, 0}}, {'N', {0, -3}}, {'W', {-2, 0}}, {'c', {2, 2}}};
    const std::vector<std::pair<std::string, int>> walks{
        {"S", 0},
        {"SS", 0},
        {"SENW", 0},
        {"SENWS", 1},
        {"SWNES", -1},
        {"ScEcNcWcS", 1},
        {"SENWSENWSENWS", 3},
        {"SWNESWNESWNES", -3},
        {"SENWSENWSWNES", 1},
        // Turning back before the far side counts nothing, and the lap goes on where it was.
        {"SENES", 0},
        {"SENESWS", 1},
        {"SENESWNES", 1},
        {"SESWSESW", 0},
        {"SESWNES", 0},
        {"SESWNEWS", 1},
        {"SENENWS", 1},
        // The south gate is passed only once the far side has been.
        {"SENSWS", 1},
    };
    for (const auto& [walk, laps] : walks) {
        // A new counter for each walk, so that no half-finished lap carries over.
        innergame::LapCounter counter;
        for (const char gate : walk) counter.pass(gates.at(gate));
        EXPECT_EQ(counter.count(), laps) << walk;
    }
}

class LastLevels : public Playing {
protected:
    /// Any laptop will do.
    void open(const std::string& level) {
        startAt("chapter1/office/innergame");
        inner.emplace(*player);
        reopen(level);
    }
    // Also used after a restart, with the InnerGamePlayer that open() made, so open() must have
    // run first.
    void reopen(const std::string& level) {
        player->settle();
        game().flow.gotoInnerGame(level);
        player->wait(300);
        inner->start();
    }

    std::optional<walkthrough::InnerGamePlayer> inner;
};

TEST_F(LastLevels, TheConferenceLevelIsPlayedFromCoverToCrash) {
    startAt("chapter3/conference/innergame");
    playLegs(360, 360);
    EXPECT_TRUE(player->findPicture("diamonds.jpg"));
    EXPECT_TRUE(game().record().achievements.contains(achievementIdentifier("achievementTombRaiser")));
}

TEST_F(LastLevels, TheConferenceLegsGoOnAfterRestarts) {
    struct Restart {};
    open("conference");
    int restarts = 0;
    for (; !game().innergame.hasFinishedLevel("conference"); ++restarts) {
        int moves = 0;
        player->beforeEachMove = [&] {
            // The allowance grows with the restarts: 200 moves in the first run, 400 in the
            // second. A run that loses some of its progress can therefore still get further than
            // the one before.
            if (++moves > 200 + 200 * restarts) throw Restart{};
        };
        try {
            playLegs(360, 360);
        } catch (const Restart&) {
            // The hook refers to moves, which ends with this round of the loop, and a throw from
            // reopen() would not be caught. It must be gone before anything moves again.
            player->beforeEachMove = {};
            restart();
            reopen("conference");
        }
    }
    player->beforeEachMove = {};
    // The count also rises after the run that finishes, so this asks for at least four runs.
    EXPECT_GT(restarts, 3);
}

TEST_F(LastLevels, LapsOutlastTheRocksAndTheFallOutlastsARestart) {
    open("conference");
    walkthrough::walkTombLap(*inner, *player);
    walkthrough::walkTombLap(*inner, *player);
    inner->talkTo("TombA");
    player->watchUntilIn("innergame.rocks");
    walkthrough::winRocks(*player);
    inner->waitForMap("graveyard");
    // Two laps are not enough. The third, walked after the rocks, brings the tomb down, which
    // shows that the first two were kept through the minigame.
    EXPECT_FALSE(walkthrough::hasTombFallen(*inner));

    walkthrough::walkTombLap(*inner, *player);
    EXPECT_TRUE(walkthrough::hasTombFallen(*inner));
    // The hero is held while the tomb falls and is free again within a second.
    EXPECT_FALSE(inner->hero()->isDpadEnabled());
    player->wait(1000);
    EXPECT_TRUE(inner->hero()->isDpadEnabled());

    restart();
    reopen("conference");
    EXPECT_TRUE(walkthrough::hasTombFallen(*inner));
}

TEST_F(LastLevels, TheSkeletonBarsTheBridgeAndHisTableOpensTheGame) {
    open("conference");
    game().flow.gotoInnerGameMap("conference", "temple");
    inner->waitForMap("temple");
    EXPECT_TRUE(inner->actors("diamondA").empty());
    // Until the bones are won, no tile above row 9 can be reached.
    EXPECT_FALSE(inner->findWay([](Point tile) { return tile.y < 9; }));

    inner->use("PortalBones");
    player->watchUntilIn("innergame.bones");
    walkthrough::winBones(*player);
    inner->waitForMap("temple");
    inner->talkTo("diamondA");
    for (const char* colour : {"YELLOW", "RED", "BLUE"}) {
        player->wait(4000);
        EXPECT_TRUE(isShown(colour));
        // Checked before each line is read: the level is finished by reading the last of the
        // three, not by showing it.
        EXPECT_FALSE(game().innergame.hasFinishedLevel("conference"));
        inner->readDialog();
    }
    EXPECT_TRUE(game().innergame.hasFinishedLevel("conference"));
}

TEST_F(LastLevels, TheMansionLevelIsPlayedFromCoverToCredits) {
    startAt("chapter4/mansion/innergame");
    playLegs(470, 470);
    EXPECT_TRUE(walkthrough::triggered("mansion.innergame")(game()));
}

TEST_F(LastLevels, TheEndingWaitsForItsVeilBeforeATapOpensTheCredits) {
    open("mansion");
    EXPECT_EQ(inner->actors("peasant").size(), 245);
    EXPECT_EQ(inner->dialog(), "");
    inner->readUntil([this] { return player->findPicture("theend.png").has_value(); }, "the ending");
    // This tap comes as soon as the picture appears and must do nothing; the same tap 1500 ms
    // later opens the credits.
    player->tap({285, 180});
    player->wait(1500);
    EXPECT_EQ(inner->map(), "kingsspeech");
    player->tap({285, 180});
    player->wait(1000);
    EXPECT_TRUE(player->isIn("innergame.credits"));
}

}
}
