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
    playLegs(0, 429);
    EXPECT_TRUE(game().maps.hasKnownPlace("mansion"));
}

}
}
