/*
 * Plays the detective's nights and mornings in the room: the way out to the office, the sleep that
 * a restart does not break, and what each new chapter brings. Chapters 2 and 3 are entered asleep,
 * so fallAsleepUntil has to come before wakeUp.
 */
#include "game/maps/maps.h"
#include "game/phone/phone.h"
#include "scene/game/apartment/apartment.h"

namespace nightfolio {
namespace {

TEST_F(Apartment, TheFirstNightPlaysFromTheMenuToTheOfficeHallway) {
    startAt("");
    playLegs(100, 110);
    EXPECT_EQ(player->scene(), "game.office.hallway");
    EXPECT_TRUE(game().events.isTriggered("apartment.after_ray_call"));
}

TEST_F(Apartment, TheDetectiveCannotGetUpAsleepAndSleepsOnThroughARestart) {
    startAt("chapter1");
    player->wait(6000);
    // Restarts in mid-sleep; the tap on the table afterwards must still do nothing.
    restart();
    player->wait(6000);
    player->tap(table);
    player->wait(500);
    EXPECT_EQ(player->scene(), "game.apartment.room");
    EXPECT_FALSE(player->findPicture("hud/items_closed.png"));
    wakeUp();
    EXPECT_TRUE(isShown("What the hell?"));
    EXPECT_TRUE(player->findPicture("hud/items_closed.png"));
}

TEST_F(Apartment, TheSecondMorningBringsZorevsLeadsAndTheTaxiBack) {
    startAt("chapter2");
    // Fast travel is blocked first, so that canFastTravel below can only be true because the
    // morning's legs lifted the block.
    game().maps.stopFastTravel("Not now.");
    fallAsleepUntil(Chapter::chapter2);
    wakeUp();
    EXPECT_TRUE(isShown("Who is it this time?"));
    EXPECT_TRUE(player->findPicture("apartment/background_day.jpg"));
    EXPECT_FALSE(answers({440, 90}, "pouring"));

    playLegs(200, 200);
    EXPECT_TRUE(game().maps.canFastTravel());
    EXPECT_TRUE(game().maps.hasKnownPlace("devove"));
    EXPECT_TRUE(game().maps.hasKnownPlace("studio"));
}

TEST_F(Apartment, TheThirdMorningIsQuiet) {
    startAt("chapter3");
    fallAsleepUntil(Chapter::chapter3);
    wakeUp();
    EXPECT_FALSE(game().hud.isCaptionActive());
    EXPECT_FALSE(game().phone.hasIncomingCall());
    EXPECT_FALSE(game().phone.isVisible());
    playLegs(300, 300);
    EXPECT_TRUE(game().phone.isVisible());
}

}
}
