/*
 * Checks that a called elevator does not carry the player off once the scene has been left.
 */
#include "support/playing.h"

namespace nightfolio {
namespace {

using OfficeLobbyElevator = Playing;

constexpr Point callButton{322, 210};

TEST_F(OfficeLobbyElevator, LeavingTheElevatorForgetsTheCall) {
    startAt("chapter1/office/lobby_elevator");
    player->touch(callButton);
    ASSERT_TRUE(player->findPicture("elevator_button.png"));
    // Jumping to the same scene enters it anew, which must drop the pending call.
    driver->gotoScene("game.office.lobby_elevator");
    player->wait(5000);
    EXPECT_EQ(player->scene(), "game.office.lobby_elevator");
    EXPECT_FALSE(player->findPicture("elevator_button.png"));
    player->goTo("game.office.top_floor");
}

}
}
