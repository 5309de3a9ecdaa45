#include "game/maps/maps.h"
#include "support/playing.h"

namespace nightfolio {
namespace {

/// The story in one unbroken run from Play, by touches alone. Each day ends where the next one's first leg begins.
class Walkthrough : public Playing {
protected:
    void playDaysUntil(int lastLeg, Chapter next) {
        playLegs(0, lastLeg);
        EXPECT_EQ(game().record().currentChapter, next);
    }
};

TEST_F(Walkthrough, PlaysFromPlayToTheEnd) {
    startAt("");
    playDaysUntil(199, Chapter::chapter2);
    playDaysUntil(299, Chapter::chapter3);
    playDaysUntil(399, Chapter::chapter4);
    playDaysUntil(429, Chapter::chapter4);
    EXPECT_TRUE(game().maps.hasKnownPlace("mansion"));
    playDaysUntil(479, Chapter::ending);
    playLegs(0, 999);
    EXPECT_EQ(game().record().currentChapter, Chapter::epilogue);
    EXPECT_TRUE(game().events.isTriggered("game.credits"));
    player->waitUntil([this] { return player->isIn("menu"); }, "the menu");
}

}
}
