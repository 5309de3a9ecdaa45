/*
 * Runs captions, caption chains and notices on simulated time and reads the outcome from one
 * shared log. A full-screen touch area behind the captions writes "scene " and each caption's
 * callback writes its own word. The order of words in the log therefore shows both who received a
 * tap and who received it first.
 */
#include "game/hud.h"

#include "game/ui/ui.h"
#include "support/test_game.h"

namespace nightfolio {
namespace {

class Captions : public InGame {
protected:
    Captions() {
        game().ui.newTouchFullScreen()->onTap([this] { log += "scene "; });
    }
    Action note(const std::string& word) {
        return [=, this] { log += word + " "; };
    }
    // The 300 ms outlast the fade-in, during which a tap is ignored.
    void readAndTap() {
        driver.wait(300);
        driver.tap(nowhere);
    }

    Hud& hud = game().hud;
    std::string log;
};

TEST_F(Captions, ATapDismissesAndPassesUnlessItIsFiltered) {
    hud.showCaption({.text = "plain", .callback = note("plain")});
    readAndTap();
    hud.showCaption({.text = "filtered", .filterTouch = true, .callback = note("filtered")});
    readAndTap();
    EXPECT_EQ(log, "plain scene filtered ");
}

TEST_F(Captions, ATimedCaptionHidesOnlyItself) {
    hud.showCaption({.text = "first", .time = 1000, .callback = note("first")});
    driver.wait(600);
    // Replacing the first caption runs its callback at once, and its 1000 ms timer must not take
    // this one down. Delay and time add up to 4500 ms, so this caption is still active at 4650 and
    // gone by 4720.
    hud.showCaption({.text = "second", .delay = 1500, .time = 3000});
    EXPECT_EQ(log, "first ");
    driver.wait(4650);
    EXPECT_TRUE(hud.isCaptionActive());
    driver.wait(70);
    EXPECT_FALSE(hud.isCaptionActive());
}

TEST_F(Captions, AChainMovesOnByTapsAndEndsSilentlyWhenCutShort) {
    const CaptionChainOptions chain{{{"one"}, {"two words that take a while to come", "divavo"}}, false, note("done")};
    hud.showCaptionChain(chain);
    driver.tap(nowhere);
    EXPECT_TRUE(isShown("one")) << "a tap during the fade-in does nothing";
    readAndTap();
    // This tap comes while the eight words are still appearing, so it completes the line instead
    // of ending the chain.
    readAndTap();
    EXPECT_TRUE(isShown("two words that take a while to come"));
    EXPECT_EQ(log, "");
    readAndTap();
    EXPECT_EQ(log, "done scene ");

    log.clear();
    hud.showCaptionChain(chain);
    hud.hide();
    EXPECT_FALSE(hud.isCaptionActive());
    EXPECT_EQ(log, "");
}

TEST_F(Captions, ANoticeGoesWhenTheOneItReplacedWouldHaveGone) {
    struct Case {
        double secondAfter;
        double secondGoneAfter;
    };
    // A notice lasts about 3500 ms. At 2000 the first is still up, so the second inherits its end
    // at 3500; at 4000 the first has gone, so the second gets its own span, to 7500. The checks
    // fall 100 ms before and 50 ms after that end.
    for (const auto& [secondAfter, secondGoneAfter] : {Case{2000, 3500}, {4000, 7500}}) {
        SCOPED_TRACE(secondAfter);
        hud.showNotice({.text = "First place"});
        driver.wait(secondAfter);
        hud.showNotice({.text = "Second place"});
        driver.wait(600);
        EXPECT_FALSE(isShown("First place"));
        driver.wait(secondGoneAfter - secondAfter - 700);
        EXPECT_TRUE(isShown("Second place"));
        driver.wait(150);
        EXPECT_FALSE(isShown("Second place"));
        driver.wait(3000);
    }
}
}
}
