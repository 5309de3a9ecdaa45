/*
 * Lays one text box at a time on a test stage and checks that textFaults names exactly the one
 * fault built into it, or none. The cases cover a box too low, a box too narrow, the screen's
 * edge, and the back button.
 */
#include "walkthrough/text_fit.h"

#include <gtest/gtest.h>

#include "lib/fontbox/text_box.h"
#include "lib/fonts.h"
#include "platform/display/picture.h"
#include "support/test_platform.h"

namespace nightfolio {
namespace {

// The TestPlatform base is constructed before the members, so `fonts` can use its platform.
struct TextFitTest : testing::Test, TestPlatform {
    Fonts fonts{platform.display, platform.deviceInfo};
};

TEST_F(TextFitTest, FindsWordsThatAPlayerCannotReadWhole) {
    const platform::Box screen = platform.display.contentArea;
    struct Case {
        const char* text;
        double x, width, height;
        const char* fault;  ///< The start of the one fault expected, or empty.
    };
    // The edge cases are measured from the screen's right side: starting 20 before it cuts the
    // text, starting 50 past it leaves nothing showing and so no fault.
    const Case cases[] = {
        {"Two lines</n>that fit", 100, 200, 60, ""},
        {"A second line</n>falls below the box", 100, 200, 20, "below its box: "},
        {"Unbreakable", 100, 20, 60, "wider than its box: Unbreakable"},
        {"Runs past the edge", screen.right() - 20, 200, 60, "beyond the screen at "},
        {"Waits wholly beside the screen", screen.right() + 50, 200, 60, ""},
        {"Runs under the back button", 360, 200, 60, "under the HUD: Runs under"},
    };
    // Stays on the stage for all cases. Boxes from 100 to 300 end well before it at 440, while the
    // one that starts at 360 runs into it.
    stage.add<platform::Picture>("assets/images/hud/back_icon.png", platform::Box{440, 100, 40, 41});
    for (const Case& each : cases) {
        const auto box = stage.add<TextBox>(fonts, TextBoxOptions{.set_name = "Standard",
                                                                  .text = each.text,
                                                                  .x = each.x,
                                                                  .y = 100,
                                                                  .width = each.width,
                                                                  .height = each.height,
                                                                  .size = 14});
        const auto faults = walkthrough::textFaults(platform.display);
        if (*each.fault) {
            ASSERT_EQ(faults.size(), 1) << each.text;
            EXPECT_TRUE(faults.begin()->starts_with(each.fault)) << *faults.begin();
        } else {
            EXPECT_EQ(faults, std::set<std::string>{}) << each.text;
        }
        // Hides the box for the cases that follow, and shows that a hidden text has no faults.
        box->isVisible = false;
        EXPECT_EQ(walkthrough::textFaults(platform.display), std::set<std::string>{}) << each.text;
    }
}

}
}
