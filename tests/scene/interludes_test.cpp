/*
 * Times the short scenes that stand between two places: chapter headings, timed pictures, doors
 * and the taxi ride. They start from one fixed place and measure with timeUntil, which waits for a
 * scene and returns the milliseconds it took. Since waits made beforehand are not included, a full
 * length is the sum of both.
 */
#include "front_end.h"
#include "game/flow.h"
#include "game/maps/maps.h"

namespace nightfolio {
namespace {

/// A few frames, since each step of a sequence ends on a whole one.
constexpr double slack = 150;
const std::string place = "scene.game.office.storage_box";

class Interlude : public FrontEnd {
protected:
    Interlude() { driver.gotoScene(place); }

    void openHeading(Chapter chapter) {
        // The chapter has to begin first: it is the following request for an ordinary scene that
        // the heading then precedes.
        game().flow.beginChapter(chapter);
        game().flow.gotoGameScene(place);
        timeUntil("scene.game.chapter");
    }
};

TEST_F(Interlude, EachChapterHasItsHeadingForNineSeconds) {
    const std::pair<Chapter, const char*> titles[] = {
        {Chapter::chapter1, "Day 1"}, {Chapter::chapter2, "Day 2"}, {Chapter::chapter3, "Day 3"},
        {Chapter::chapter4, "Day 4"}, {Chapter::ending, "Revenge"}, {Chapter::epilogue, "Two weeks later"}};
    for (const auto& [chapter, title] : titles) {
        openHeading(chapter);
        driver.wait(3000);
        EXPECT_TRUE(reads(title)) << title;
        driver.back();
        // 3000 ms waited plus about 6100 make the nine seconds, so pressing back has not shortened
        // the heading.
        EXPECT_NEAR(timeUntil(place), 6100, slack) << title;
    }
}

TEST_F(Interlude, OneTapCutsAHeadingShortOnceTheFadeIsOver) {
    openHeading(Chapter::chapter2);
    driver.tap({285, 180});
    driver.wait(2500);
    driver.tap({285, 180});
    driver.wait(1000);
    driver.tap({285, 180});
    // With the waits of 2500 and 1000 ms this comes to about 4.5 seconds, half of a full heading.
    EXPECT_NEAR(timeUntil(place), 1000, slack);
}

TEST_F(Interlude, AHeadingThatWasNotSeenOutIsShownAgain) {
    openHeading(Chapter::chapter3);
    driver.wait(8000);
    relaunch();
    press("/continue.png", 4000);
    EXPECT_TRUE(reads("Day 3"));
}

TEST_F(Interlude, ThePictureAndTheDoorHandOverOnceWhenTheirTimeIsUp) {
    int calls = 0;
    const Action next = [&] {
        ++calls;
        game().flow.gotoGameScene(place);
    };
    game().flow.gotoTimedScene({.backgroundFile = "assets/images/game/chapter/day2.jpg", .nextScene = next});
    timeUntil("scene.game.timed");
    EXPECT_NEAR(timeUntil(place), 2100, slack);

    game().flow.gotoDoor({"assets/images/game/door.png", next, 1000});
    timeUntil("scene.game.door");
    driver.wait(500);
    EXPECT_NEAR(picture("/door.png").value().width, 1.5 * 203, 10);
    EXPECT_NEAR(timeUntil(place), 600, slack);
    // Time for a second handover to show; the count of 2 is one for the picture and one for the
    // door.
    driver.wait(3000);
    EXPECT_EQ(calls, 2);
}

TEST_F(Interlude, TheTaxiDrivesToThePlaceThatWasPicked) {
    const Place& office = *Maps::getPlace("office");
    game().maps.travelTo(office);
    timeUntil("scene.game.travel");
    driver.wait(2500);
    EXPECT_NEAR(picture("/taxi.png").value().x, 251, 3);
    EXPECT_NEAR(timeUntil("scene.game.office.front"), 2100, slack);
}

}
}
