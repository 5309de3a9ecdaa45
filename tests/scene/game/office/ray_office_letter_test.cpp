/*
 * Fits a scrap of the torn letter into place and checks that angle, position and restart are all
 * respected.
 */
#include "scene/game/office/investigation.h"
#include "walkthrough/hands.h"

namespace nightfolio::walkthrough {
namespace {

using RayOfficeLetter = Investigation;

TEST_F(RayOfficeLetter, AScrapFitsOnlyUprightAndThenStaysThroughARestart) {
    visit("ray_office-deskopen", "ray_office_letter");
    constexpr Point home{393, 300};
    const Grip grip = findLoosePiece(*player, "part_16.png");
    const DraggablePiece& scrap = grip.piece;
    const auto turnTo = [&](int angle) {
        // A rotation of 360 counts as 0.
        for (int taps = 0; taps < 3 && std::lround(scrap.rotation) % 360 != angle; ++taps) {
            player->tap(scrap.position());
            player->wait(200);
        }
    };
    carry(*player, grip, {285, 180});
    turnTo(180);
    player->drag(scrap.position(), home);
    // Turning the scrap upright at home does not fix it; it takes a fresh drop, here 5 to the
    // left.
    turnTo(0);
    EXPECT_TRUE(scrap.hasTouchListener());
    player->drag(home, home + Point{-5, 0});
    EXPECT_FALSE(scrap.hasTouchListener());

    resume();
    EXPECT_EQ(player->findPicture("part_16.png").value().center(), home);
}

}
}
