/*
 * Drags a loose key around the keys puzzle to check where it may settle and that it is not lost
 * off screen.
 */
#include "scene/game/office/investigation.h"
#include "walkthrough/hands.h"

namespace nightfolio::walkthrough {
namespace {

using CubiclesKeys = Investigation;

TEST_F(CubiclesKeys, AKeyFitsOnlyAFreeSlotOfItsLetter) {
    visit("cubicles", "cubicles_keys");
    const Grip grip = findLoosePiece(*player);
    const Point filledSlot{game().device.screen.x + 100, 85};
    carry(*player, grip, filledSlot);
    // A touch listener still in place marks a loose key, and the equal position shows it lies
    // where it was dropped.
    EXPECT_TRUE(grip.piece.hasTouchListener());
    EXPECT_EQ(grip.piece.position(), filledSlot);
}

TEST_F(CubiclesKeys, AKeyDroppedAtAnEdgeStaysWholeOnScreenAndCanBeTakenUpAgain) {
    visit("cubicles", "cubicles_keys");
    const Box screen = game().device.screen;
    const Grip grip = findLoosePiece(*player);
    const DraggablePiece& key = grip.piece;
    carry(*player, grip, screen.center());
    // Each target lies far outside the screen and is paired with a step of 60 back inwards, so
    // {-900, 900} goes with {60, -60}.
    const std::pair<Point, Point> cornersAndWaysBack[]{
        {{-900, -900}, {60, 60}}, {{-900, 900}, {60, -60}}, {{900, 900}, {-60, -60}}, {{900, -900}, {-60, 60}}};
    for (const auto& [corner, onwards] : cornersAndWaysBack) {
        player->drag(key.position(), corner);
        const Box keyBox = key.stageBounds();
        EXPECT_GE(keyBox.x, screen.x);
        EXPECT_GE(keyBox.y, screen.y);
        EXPECT_LE(keyBox.right(), screen.right());
        EXPECT_LE(keyBox.bottom(), screen.bottom());
        for (const char* tab : {"hud/left_tab.png", "hud/right_tab.png"})
            EXPECT_TRUE(keyBox.intersection(player->findPicture(tab).value()).isEmpty()) << tab;

        // The second drag starts where the key came to rest, so it moves only if it can be grabbed
        // there.
        const Point before = key.position();
        player->drag(before, before + onwards);
        EXPECT_NE(key.position(), before) << "dropped towards " << corner.x << ", " << corner.y;
    }
}

}
}
