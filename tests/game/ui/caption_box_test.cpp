/*
 * Shows each kind of caption box on a test stage and samples its text, position and state at
 * chosen times. A box passes through delay, fade-in and writing before it reports its full text,
 * and it may be dismissed at any of these points. The shared counter records those reports, so it
 * also reveals calls that come after a dismissal or come twice.
 */
#include "game/ui/caption_box.h"

#include <gtest/gtest.h>

#include "lib/fonts.h"
#include "support/test_platform.h"
#include "support/texts.h"

namespace nightfolio {
namespace {

struct CaptionBoxTest : testing::Test, TestPlatform {
    Fonts fonts{platform.display, platform.deviceInfo};
    int completions = 0;

    // Shown lets the returned reference have the base type, so that the functions for different
    // kinds fit one pointer type in the column test.
    template <class Kind, class Shown = Kind>
    platform::Ref<Shown> show(CaptionBoxOptions options) {
        options.onFullText = [this] { ++completions; };
        const auto box = stage.add<Kind>(fonts, options);
        box->show();
        return box;
    }
};

TEST_F(CaptionBoxTest, ASpeakersWordsComeOneByOneAfterTheDelayAndTheFade) {
    const auto caption = show<Caption>({.text = "Who  found him?", .who = "zevedo", .delay = 1000});
    // Without the 1000 ms delay, 580 ms remain for the fade and the words.
    EXPECT_EQ(caption->getTimeToShow(), 1580);
    wait(1160);
    EXPECT_TRUE(caption->isShowing());
    EXPECT_FALSE(caption->isScrollingText());
    wait(200);
    EXPECT_FALSE(caption->isShowing());
    // Words appear together with the spaces after them, and the double space is kept.
    EXPECT_EQ(textOn(platform), "Who  ");
    wait(150);
    EXPECT_EQ(textOn(platform), "Who  found ");
    EXPECT_EQ(completions, 0);
    wait(150);
    EXPECT_EQ(textOn(platform), "Who  found him?");
    wait(1000);
    EXPECT_FALSE(caption->isScrollingText());
    EXPECT_EQ(completions, 1);
}

TEST_F(CaptionBoxTest, ARemarkStandsWholeFromTheStartAndFadesAway) {
    const auto caption = show<Caption>({.text = "I should quit."});
    EXPECT_EQ(caption->getTimeToShow(), 200);
    wait(100);
    // A caption without a speaker has its words in place during the fade-in, and never reports a
    // full text.
    EXPECT_EQ(textOn(platform), "I should quit.");
    caption->hideAndDestroy();
    wait(100);
    EXPECT_NEAR(caption->alpha, 0.25, 0.01);
    wait(100);
    // The reference turns empty once the box has destroyed itself.
    EXPECT_FALSE(caption);
    EXPECT_EQ(completions, 0);
}

TEST_F(CaptionBoxTest, ADismissedCaptionNeverCallsBack) {
    show<Caption>({.text = "Yes.", .who = "zevedo"})->hideAndDestroy();
    // Removed during its delay, without a fade, so the pending steps must end with it.
    show<Caption>({.text = "No.", .who = "zevedo", .delay = 100}).remove();
    wait(1000);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(textOn(platform), "");
}

TEST_F(CaptionBoxTest, TheInnerGameWritesLetterByLetterAndNeverShowsHalfABreak) {
    const auto box = show<InnerGameCaption>({.text = "Hi</n>there"});
    // After the 200 ms fade a letter comes every 60 ms. The third step is the whole line break, so
    // the text still reads "Hi", and the fourth adds the "t".
    wait(200 + 3 * 60);
    EXPECT_EQ(textOn(platform), "Hi");
    wait(60);
    EXPECT_EQ(textOn(platform), "Hi t");
    box->setFullText();
    EXPECT_FALSE(box->isScrollingText());
    EXPECT_EQ(textOn(platform), "Hi there");
}

TEST_F(CaptionBoxTest, EachKindKeepsItsTextInItsOwnColumn) {
    using Make = platform::Ref<CaptionBox> (CaptionBoxTest::*)(CaptionBoxOptions);
    struct Column {
        const char* kind;
        Make make;
        std::string who;
        double left;
        double width;
    };
    // Two of the widths follow the screen: both leave 20 on the right, as 20 + 20 = 40 and 69 + 20
    // = 89. The inner game's widths are fixed.
    const double bar = platform.display.contentArea.width;
    for (const auto& [kind, make, who, left, width] : {
             Column{"remark", &CaptionBoxTest::show<Caption, CaptionBox>, "", 20, bar - 40},
             {"speaker's line", &CaptionBoxTest::show<Caption, CaptionBox>, "zevedo", 69, bar - 89},
             {"inner game line", &CaptionBoxTest::show<InnerGameCaption, CaptionBox>, "", 20, 430},
             {"inner game line with a face", &CaptionBoxTest::show<InnerGameCaption, CaptionBox>,
              "assets/images/game/pellam.png", 105, 360},
             {"instruction", &CaptionBoxTest::show<InnerGameInstruction, CaptionBox>, "", 20, 330},
         }) {
        const auto box = (this->*make)({.text = "Words", .who = who});
        wait(200);
        // The kinds that write gradually may have no text yet, so it is completed before
        // measuring.
        box->setFullText();
        const platform::Box text = shownTexts(platform.display).at(0).box;
        EXPECT_EQ(std::pair(text.x - box->stageBounds().x, text.width), std::pair(left, width)) << kind;
        // Removed so that the next box's text is the first one found.
        box.remove();
    }
}

TEST_F(CaptionBoxTest, ALongerTextStartsHigherInTheBar) {
    // The lengths lie on both sides of the two limits: from 50 characters the text starts at 5
    // instead of 13, and from 100 at 1.
    for (const auto& [length, top] : {std::pair{49, 13}, {50, 5}, {99, 5}, {100, 1}}) {
        const auto caption = show<Caption>({.text = std::string(length, 'i')});
        wait(200);
        EXPECT_NEAR(shownTexts(platform.display).at(0).box.y, top, 1e-6) << length;
        caption.remove();
    }
}

}
}
