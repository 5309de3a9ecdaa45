/*
 * Plays the end of the game, from the talk in the epilogue over the skull and the credits to the
 * menu, and measures the credits' texts against their column. Each test starts from a freshly
 * launched game at the main menu and jumps to its scene. Scene changes are timed with timeUntil,
 * which counts from the moment it is called, so the waits before it are part of the timing.
 */
#include "front_end.h"
#include "game/hud.h"
#include "game/ui/ui.h"
#include "lib/fontbox/text_box.h"
#include "scene/game/credits_roll.h"

namespace nightfolio {
namespace {

using Ending = FrontEnd;
constexpr Point anywhere{285, 300};

TEST_F(Ending, TheTalkByTheRiverLeadsPastTheSkullToTheCredits) {
    driver.gotoScene("game.epilogue");
    driver.wait(1200);
    for (int taps = 0; game().hud.isCaptionActive() && taps < 40; ++taps) {
        driver.wait(600);
        driver.tap(anywhere);
    }
    bool hasFlickered = false;
    // Looks once a frame, since the picture may be gone for a single frame; one miss in 50 looks
    // is enough.
    for (int frame = 0; frame < 50; ++frame, driver.wait(1)) hasFlickered |= !picture("/zorev_talking.png");
    EXPECT_TRUE(hasFlickered);
    EXPECT_TRUE(picture("/zorev_talking.png"));

    EXPECT_NEAR(timeUntil("scene.game.epilogue_skull"), 3800, 300);
    EXPECT_TRUE(game().events.isTriggered("game.epilogue"));
    driver.wait(4000);
    EXPECT_TRUE(picture("/skull_blink2.png"));
    // Counted after the 4000 ms above, so the skull stays for about 5.8 seconds in all.
    EXPECT_NEAR(timeUntil("scene.game.credits"), 1820, 150);
}

TEST_F(Ending, TheCreditsTakeNoTapUntilTheyAreOverAndContinuePlaysThemAgain) {
    driver.gotoScene("game.credits");
    driver.wait(3500);
    EXPECT_TRUE(reads("// THE END"));
    driver.wait(4000);
    EXPECT_TRUE(reads("Developed by"));
    // One tap a round over about 48.5 seconds of waiting; had any tap ended the credits, the
    // closing text would not be found.
    for (int second = 0; second < 52; ++second) {
        driver.tap(anywhere);
        driver.wait(933);
    }
    driver.wait(3000);
    ASSERT_TRUE(reads("Thank you for playing!"));
    driver.tap(anywhere);
    // The second tap comes while the first is already leading out, and must not hold up the change
    // to the menu.
    driver.tap(anywhere);
    EXPECT_NEAR(timeUntil("scene.menu"), 900, 150);

    driver.wait(500);
    press("/continue.png", 3500);
    EXPECT_TRUE(reads("// THE END"));
}

TEST_F(Ending, NoLineOfTheCreditsIsTooLongForTheColumn) {
    // Asks for exactly one line in a box 260 wide, so a text that wraps fails, and so does one
    // that yields no line.
    const auto expectOneLine = [&](const char* font, const std::string& text, double size) {
        EXPECT_EQ(game().ui.newTextBox({font, text, 0, 0, 260, 40, size})->lines().size(), 1u) << text;
    };
    for (const CreditsSection& section : creditsRoll()) {
        expectOneLine("Standard", section.title, 16);
        expectOneLine("Standard", section.subtitle, 12);
        for (const std::string& line : section.lines) expectOneLine("Normal", line, 16);
    }
}

}
}
