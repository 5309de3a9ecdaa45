/*
 * Follows the phone on the table from its first blink to the finished call, which is what puts the
 * office on the map.
 */
#include "game/maps/maps.h"
#include "game/phone/phone.h"
#include "scene/game/apartment/apartment.h"

namespace nightfolio {
namespace {

TEST_F(Apartment, ThePhoneBlinksUntilTakenAndTheOfficeIsKnownOnlyAfterTheCall) {
    startAt("chapter1");
    wakeUp();
    EXPECT_EQ(timesLightChanges(), 4);
    EXPECT_TRUE(answers(table, "4:00 AM"));
    player->goTo("game.apartment.room");
    EXPECT_FALSE(answers(table, "4:00 AM"));
    // Looking at the table does not take the call, so the light still changes at each of the four
    // looks.
    EXPECT_EQ(timesLightChanges(), 4);

    player->touchPicture("table/phone.png");
    EXPECT_FALSE(player->findPicture("phone_light.png"));
    EXPECT_EQ(timesLightChanges(), 0);
    EXPECT_FALSE(game().maps.hasKnownPlace("office"));
    playLegs(100, 100);
    EXPECT_TRUE(game().maps.hasKnownPlace("office"));

    player->goTo("game.apartment.room");
    EXPECT_FALSE(game().phone.hasIncomingCall());
    EXPECT_FALSE(player->findPicture("apartment/phone.png"));
}

}
}
