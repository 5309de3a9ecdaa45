#include "walkthrough/studio.h"

#include "game/inventory/inventory.h"
#include "game/maps/maps.h"
#include "game/phone/phone.h"
#include "scene/game/studio/drum_lesson.h"
#include "support/playing.h"

namespace nightfolio {
namespace {

using walkthrough::playNotes;
using walkthrough::watchDrums;

class Studio : public Playing {
protected:
    void startIn(const std::string& scene) {
        startAt("chapter2/studio/live_room");
        player->goTo("game.studio." + scene);
    }
    void leaveAndComeBack() {
        const std::string scene = player->scene();
        player->pressBack();
        player->goTo(scene);
    }
    void strike(const std::vector<Point>& drums) {
        for (const Point drum : drums) player->tap(drum);
    }
    bool isSolved(const std::string& puzzle) { return game().puzzles.hasFinished("studio." + puzzle); }
    /// Reads the caption away and times the next demonstration: when each drum lit up, after the first one.
    std::vector<double> watchNoteTimes() {
        constexpr double frame = platform::Clock::frameTime;
        const auto lit = [&] { return player->findPicture("_correct.jpg"); };
        player->watchUntil([&] { return !lit(); }, "the last hit's light to go out");
        player->watchUntil([&] { return lit().has_value(); }, "the kit to play", 20'000);
        const double start = driver->platform().clock.now();
        std::vector<double> times;
        std::optional<Box> before;
        for (double rest = 0; rest < 700; rest += frame) {
            if (lit() && lit() != before) {
                times.push_back(driver->platform().clock.now() - start);
                rest = 0;
            }
            before = lit();
            player->wait(frame);
        }
        return times;
    }
};

TEST_F(Studio, PlaysFromTheStreetIntoTheLaptop) {
    startAt("chapter2/studio");
    player->goTo("game.studio.entrance");
    EXPECT_TRUE(answers({285, 200}, "no sound coming from inside"));
    playLegs(250, 250);
    EXPECT_TRUE(player->scene().starts_with("innergame."));
    EXPECT_FALSE(game().inventory.hasItem("StudioKey"));
    EXPECT_FALSE(game().inventory.hasItem("Devove.Fob"));

    restart();
    player->settle();
    EXPECT_EQ(player->scene(), "game.studio.control_room");
    EXPECT_EQ(game().record<DrumSolo>().studioDrumRockCount, DrumSolo::rockStarHits);
    EXPECT_FALSE(game().phone.hasIncomingCall());
    player->touch({430, 215});
    EXPECT_TRUE(player->scene().starts_with("innergame."));
}

TEST_F(Studio, DovCallsOnceAfterTheLevelAndNamesTheNextPlace) {
    startAt("chapter2/studio/innergame-done");
    playLegs(265, 265);
    EXPECT_TRUE(game().maps.hasKnownPlace("zorizov"));
    leaveAndComeBack();
    EXPECT_FALSE(game().phone.hasIncomingCall());
}

TEST_F(Studio, TheLaptopWantsBothInstruments) {
    startIn("control_room_piano");
    playNotes(*player, {"B", "D", "C#", "C", "A"});
    player->goTo("game.studio.laptop");
    EXPECT_TRUE(player->findPicture("piano_on.png"));
    EXPECT_TRUE(player->findPicture("drums_off.png"));
    EXPECT_FALSE(isShown("ENTER"));
}

TEST_F(Studio, ThePianoJudgesTheLastFiveNotesAcrossVisits) {
    startIn("control_room_piano");
    playNotes(*player, {"B", "D", "C#", "C", "E", "A", "B", "D", "C", "C", "A", "B", "B", "D"});
    leaveAndComeBack();
    playNotes(*player, {"C#", "C"});
    EXPECT_FALSE(isSolved("piano"));
    playNotes(*player, {"A"});
    EXPECT_TRUE(isSolved("piano"));
    EXPECT_FALSE(player->findPicture("instruction.png"));

    player->settle();
    playNotes(*player, {"B", "D", "C#", "C", "A"});
    EXPECT_FALSE(game().hud.isCaptionActive());
}

TEST_F(Studio, TheKitKeepsItsPatternThroughAMissAndAVisitButNotARestart) {
    startIn("live_room_drums");
    const Point snare{231, 197};
    const Point bassDrum{278, 175};
    strike({bassDrum, bassDrum});
    const auto first = watchDrums(*player);
    ASSERT_EQ(first, (std::vector<Point>{snare, {247, 112}, {307, 112}, {177.5, 67.5}}));
    strike(first);

    const std::vector<Point> second{bassDrum, snare, bassDrum, snare, bassDrum, bassDrum};
    EXPECT_EQ(watchDrums(*player), second);
    strike({bassDrum, snare, snare});
    EXPECT_EQ(watchDrums(*player), second);
    strike({bassDrum});
    leaveAndComeBack();
    strike(watchDrums(*player));
    EXPECT_EQ(watchDrums(*player).size(), 10U);

    restart();
    EXPECT_EQ(watchDrums(*player), first);
}

TEST_F(Studio, EachDemonstrationKeepsItsPatternsTime) {
    startIn("live_room_drums");
    for (int passed = 0; passed < 3; ++passed) strike(watchDrums(*player));
    const std::vector<double> times = watchNoteTimes();
    ASSERT_EQ(times.size(), 9U);
    // The last of the fourth pattern's notes comes 2750 ms after its first, give or take a frame.
    EXPECT_NEAR(times.back(), 2750, platform::Clock::frameTime);
}

TEST_F(Studio, ATapOnADrumReadsTheKitsRemarksAway) {
    startAt("chapter2/studio/live_room");
    driver->gotoScene("game.studio.live_room_drums");
    const Point snare{231, 197};
    const auto remarksOnAStrike = [&] {
        strike(watchDrums(*player));
        player->wait(1200);
        return game().hud.isCaptionActive();
    };
    const auto isReadAwayBy = [&](Point tap) {
        player->tap(tap);
        player->wait(300);
        return !game().hud.isCaptionActive();
    };
    player->wait(1000);
    ASSERT_TRUE(isShown("What is going on here?"));
    EXPECT_TRUE(isReadAwayBy(snare));

    ASSERT_TRUE(remarksOnAStrike());
    EXPECT_TRUE(isReadAwayBy(snare));

    ASSERT_TRUE(remarksOnAStrike());
    player->tap(player->findPicture("hud/back_icon.png")->center());
    player->wait(1000);
    EXPECT_EQ(player->scene(), "game.studio.live_room") << "one tap leaves, remark or not";
}

TEST_F(Studio, LeavingTheKitEndsItsGame) {
    startIn("live_room_drums");
    strike(watchDrums(*player));
    player->wait(800);
    player->tap(player->findPicture("hud/back_icon.png")->center());
    player->wait(4000);
    EXPECT_EQ(player->scene(), "game.studio.live_room");
    EXPECT_FALSE(game().hud.isCaptionActive());
}

}
}
