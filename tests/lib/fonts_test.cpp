/*
 * Checks that the named font sets lead to faces the platform has, and that their width tables
 * agree with those faces. Fonts turns a set name into a face name or a FontSet, and a text box
 * lays its text out again when its set changes. An unknown set name gives an empty face name when
 * asked for, but makes a text box throw.
 */
#include "lib/fonts.h"

#include <gtest/gtest.h>

#include "lib/fontbox/text_box.h"
#include "support/test_platform.h"

namespace nightfolio {
namespace {

struct FontsTest : testing::Test, TestPlatform {
    Fonts fonts{platform.display, platform.deviceInfo};
};

constexpr std::array setNames{"Standard", "Password", "Cursive", "InnerGame", "Dead", "Normal"};

TEST_F(FontsTest, EverySetHasAFaceOnEveryPlatform) {
    for (const char* family : {"Linux", "Android", "Win"}) {
        const Fonts there(platform.display, {.platformFamily = family});
        for (const char* name : setNames) platform.display.fonts.find(there.getFontBySetName(name));
    }
    // The lookups above drop their results; a face that was not found shows up here.
    EXPECT_EQ(platform.resources.missing(), std::set<std::string>{});
    EXPECT_EQ(Fonts(platform.display, {.platformFamily = "Android"}).getFontBySetName("InnerGame"), "FreePixel");
    EXPECT_EQ(Fonts(platform.display, {.platformFamily = "Windows"}).getFontBySetName("Password"), "Larabiefont Rg");
    EXPECT_EQ(fonts.getFontBySetName("Gothic"), "");
}

TEST_F(FontsTest, EveryLetterFitsTheRoomThatItsSetGivesIt) {
    for (const char* name : setNames) {
        const fontbox::FontSet& set = *fonts.findSet(name);
        // The reference set is still read after this call, so making a new set must not move the
        // ones that exist.
        const fontbox::FontSet& measured = fonts.newFontSet({.font_name = set.font_name});
        EXPECT_EQ(set.letter_ratios.size(), 81);
        for (const auto& [letter, width] : measured.letter_ratios) {
            // Digits, signs and letters of two bytes are skipped; the cast keeps isalpha from
            // getting a negative value, for which it is undefined.
            if (!std::isalpha(static_cast<unsigned char>(letter.front()))) continue;
            const double room = layOut({.text = letter, .font_size = 1}, set, fonts.alphabet).front().lineLength;
            EXPECT_NEAR(room, width, 0.15) << name << ' ' << letter;
        }
    }
}

TEST_F(FontsTest, ATextBoxKeepsWhatAChangeLeavesOut) {
    const auto box = stage.add<TextBox>(
        fonts, TextBoxOptions{.set_name = "Standard", .text = "m", .x = 7, .height = 25, .size = 10, .spacing = 0.5});
    box->setText("mm</n>below the box");
    EXPECT_EQ(box->shownText(), "mm");
    EXPECT_NEAR(box->lines().front().lineLength, 30, 1e-9);
    box->changeProperty({.set_name = "InnerGame"});
    // Two letters of 11.02: the new set applies to the text from setText, not to the "m" of the
    // options.
    EXPECT_NEAR(box->lines().front().lineLength, 22.04, 1e-9);
    EXPECT_EQ(box->x, 7);
    EXPECT_THROW(box->changeProperty({.set_name = "Gothic"}), platform::ProgrammingError);
}

TEST_F(FontsTest, TheConsoleAidsFindFacesWhateverTheCase) {
    EXPECT_EQ(fonts.find("pixel"), "Free Pixel");
    EXPECT_EQ(fonts.find("Gothic"), std::nullopt);
    testing::internal::CaptureStderr();
    fonts.printSimilar("DEAD");
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Printing fonts similar to: DEAD\nDead Font Walking\nDeadFontWalking\nDone.\n");
    testing::internal::CaptureStderr();
    fonts.printList();
    const std::string list = testing::internal::GetCapturedStderr();
    EXPECT_NE(list.find("Georgia\n"), std::string::npos);
    EXPECT_NE(list.find("system-bold\n"), std::string::npos);
}

}
}
