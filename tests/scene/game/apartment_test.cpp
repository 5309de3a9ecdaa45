/*
 * Plays the apartment scenes of the first three chapters: the first night, the sleep that lasts
 * through a restart, the call on the table and the two later mornings. A test loads a saved stage
 * with startAt, brings the detective through his sleep with wakeUp, and then checks pictures,
 * spoken lines and known places.
 */
#include "game/maps/maps.h"
#include "game/phone/phone.h"
#include "support/playing.h"

namespace nightfolio {
namespace {

constexpr Point table{200, 200};

class Apartment : public Playing {
protected:
    // The chapter is set up first and go() then starts it; the wait lets the change of scene pass
    // while he still sleeps.
    void fallAsleepUntil(Chapter morning) {
        game().flow.beginChapterAsleep(morning, "apartment", "game.apartment.room");
        game().go();
        player->wait(5000);
    }
    // Waits for the state flag and not for a fixed time, then half a second more for what follows
    // the waking.
    void wakeUp() {
        player->waitUntil([this] { return !game().state.isSet("story.asleep"); }, "the detective to wake up");
        player->wait(500);
    }
    // Looks four times, 800 ms apart, after a first look, so the result runs from 0 for a steady
    // light to 4 for one that differs at each look.
    int timesLightChanges() {
        int changes = 0;
        bool wasLit = player->findPicture("phone_light.png").has_value();
        for (int look = 0; look < 4; ++look) {
            player->wait(800);
            const bool isLit = player->findPicture("phone_light.png").has_value();
            changes += isLit != std::exchange(wasLit, isLit);
        }
        return changes;
    }
};

TEST_F(Apartment, TheFirstNightPlaysFromTheMenuToTheOfficeHallway) {
    startAt("");
    playLegs(100, 110);
    EXPECT_EQ(player->scene(), "game.office.hallway");
    EXPECT_TRUE(game().events.isTriggered("apartment.after_ray_call"));
}

TEST_F(Apartment, TheDetectiveCannotGetUpAsleepAndSleepsOnThroughARestart) {
    startAt("chapter1");
    player->wait(6000);
    restart();
    player->wait(6000);
    player->tap(table);
    player->wait(500);
    EXPECT_EQ(player->scene(), "game.apartment.room");
    // The item bar stands for control over the detective: it is missing while he sleeps and there
    // once he is awake.
    EXPECT_FALSE(player->findPicture("hud/items_closed.png"));
    wakeUp();
    EXPECT_TRUE(isShown("What the hell?"));
    EXPECT_TRUE(player->findPicture("hud/items_closed.png"));
}

TEST_F(Apartment, ThePhoneBlinksUntilTakenAndTheOfficeIsKnownOnlyAfterTheCall) {
    startAt("chapter1");
    wakeUp();
    EXPECT_EQ(timesLightChanges(), 4);
    EXPECT_TRUE(answers(table, "4:00 AM"));
    player->goTo("game.apartment.room");
    // The time is told at the first look only; the second look at the same point no longer gives
    // it.
    EXPECT_FALSE(answers(table, "4:00 AM"));
    EXPECT_EQ(timesLightChanges(), 4);

    player->touchPicture("table/phone.png");
    EXPECT_FALSE(player->findPicture("phone_light.png"));
    EXPECT_EQ(timesLightChanges(), 0);
    EXPECT_FALSE(game().maps.hasKnownPlace("office"));
    playLegs(100, 100);
    EXPECT_TRUE(game().maps.hasKnownPlace("office"));

    player->goTo("game.apartment.room");
    // The call is over for good: coming back to the room neither rings again nor shows the phone
    // lying there.
    EXPECT_FALSE(game().phone.hasIncomingCall());
    EXPECT_FALSE(player->findPicture("apartment/phone.png"));
}

TEST_F(Apartment, TheSecondMorningBringsZorevsLeadsAndTheTaxiBack) {
    startAt("chapter2");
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
