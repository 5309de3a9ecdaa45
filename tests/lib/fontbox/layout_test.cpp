/*
 * Checks how marked-up text becomes placed lines of letters. The helper lay fixes the size and the
 * width table, so that expected positions can be worked out by hand, and the other helpers reduce
 * the result to one string or one list of numbers. A letter's x and a line's y are centres, which
 * is why a first "a" sits at 3.75 rather than 0.
 */
#include "lib/fontbox/layout.h"

#include <gmock/gmock.h>

#include "lib/letter_ratios.h"

namespace nightfolio::fontbox {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::Pointwise;

constexpr double tolerance = 1e-9;

/// At size 10, a letter such as "a" advances by 8 and a space by 3.5.
std::vector<Line> lay(TextProperties box, FontSet set = {}) {
    box.font_size = 10;
    box.spacing = set.spacing;
    set.letter_ratios = standardRatios();
    return layOut(box, set, Alphabet{});
}

/// The lines, joined by slashes.
std::string written(const std::vector<Line>& lines) {
    std::string text;
    for (const Line& line : lines) {
        if (&line != &lines.front()) text += '/';
        for (const Letter& letter : line.letters) text += letter.character;
    }
    return text;
}

template <class Item>
std::vector<double> each(const std::vector<Item>& items, double Item::*field) {
    std::vector<double> values;
    for (const Item& item : items) values.push_back(item.*field);
    return values;
}

// Also fails when the two lists differ in length.
auto areNear(const std::vector<double>& values) {
    return Pointwise(DoubleNear(tolerance), values);
}

TEST(TextLayout, PlacesLettersByTheTable) {
    const Line line = lay({.text = "Hi#"}).front();
    EXPECT_THAT(each(line.letters, &Letter::x), areNear({3.75, 9.26, 16.02}));
    EXPECT_NEAR(line.lineLength, 21.52, tolerance);
}

TEST(TextLayout, AppliesWidthFactorsAndKernsOnlyInsideAWord) {
    // The space and "b" are a listed pair too, yet the last "b" stays at 8 + 8 + 3.5 + 3.75 =
    // 23.25, where the table alone puts it.
    const FontSet set{.char_width = {{"a", {1, 2}}}, .kerning_pairs = {{{"a", "b"}, 0}, {{" ", "b"}, 0}}};
    EXPECT_THAT(each(lay({.text = "ab b"}, set).front().letters, &Letter::x), areNear({3.75, 11.75, 17.5, 23.25}));
}

TEST(TextLayout, WrapsWhereTheCentreOfALastLetterLeavesTheBox) {
    struct Case {
        std::string text;
        double width;
        std::string lines;
    };
    // The last letter of "aa bb" has its centre at 8 + 8 + 3.5 + 8 + 3.75 = 31.25, which decides
    // between 31.3 and 31.2. A word too wide for the box is not split, but still wraps and leaves
    // an empty line before it. A span that starts inside a word does not part it.
    const std::vector<Case> cases{
        {"", 30, ""},
        {"aa bb", 31.3, "aa bb"},
        {"aa bb", 31.2, "aa/bb"},
        {" aa  bb", 30, " aa /bb"},
        {"aa bb", 17, "aa/bb"},
        {"aaaaaa b", 30, "/aaaaaa/b"},
        {"a</n></n>b", 30, "a//b"},
        {"a </n>bbbbbb", 30, "a //bbbbbb"},
        {"a b<span size={10}>bb</span>", 30, "a/bbb"},
        {"a</span>", 300, "a</span>"},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(written(lay({.text = test.text, .box_width = test.width})), test.lines) << test.text;
    }
}

TEST(TextLayout, AlignsEachLineWithoutTheSpaceThatWasWrappedAway) {
    const auto offsets = [](TextAlign align) {
        return each(lay({.text = "aa bbb ", .box_width = 30, .text_align = align}), &Line::x);
    };
    EXPECT_THAT(offsets(TextAlign::left), areNear({0, 0}));
    EXPECT_THAT(offsets(TextAlign::center), areNear({7, 1.25}));
    // 30 - 16 = 14 for "aa", whose space is gone, but 30 - 27.5 = 2.5 for "bbb ", which keeps its
    // own.
    EXPECT_THAT(offsets(TextAlign::right), areNear({14, 2.5}));
}

TEST(TextLayout, StacksLinesByTheirLargestWordAndHidesThoseBelowTheBox) {
    const auto lines = lay({.text = "a</n></n>b <span size={20}>c</span></n>d", .box_height = 65});
    EXPECT_THAT(each(lines, &Line::y), areNear({6, 18, 36, 54}));
    EXPECT_TRUE(lines[2].isVisible);
    EXPECT_FALSE(lines[3].isVisible);
    // The empty line before a word that is too wide has no height, unlike the one between two line
    // breaks above, which takes 12.
    EXPECT_THAT(each(lay({.text = "aaaaaa", .box_width = 30}), &Line::y), areNear({0, 6}));
}

TEST(TextLayout, SpansStyleTheirLettersAndDoNotNest) {
    const auto letters =
        lay({.text = R"(a<span color={1, "0.5",0} style={underline}>b<span size={20}>c</span>d<span size={big}>e)"})
            .front()
            .letters;
    // The second span replaces the first instead of adding to it, and its end returns "d" to the
    // box's own style. A size that is not a number leaves the 10.
    EXPECT_THAT(each(letters, &Letter::size), ElementsAre(10, 10, 20, 10, 10));
    EXPECT_THAT(each(letters, &Letter::underlineWidth), ElementsAre(0, 9, 0, 0, 0));
    EXPECT_EQ(letters[1].color, (platform::Color{1, 0.5, 0}));
    EXPECT_EQ(letters[2].color, platform::black);
}

TEST(TextLayout, RejectsMalformedMarkUp) {
    for (const char* text : {"<span size={1}", "<span size>a", "<span size={1>a", "<span color={\"1,0,0}>a"}) {
        EXPECT_THROW(lay({.text = text}), platform::ProgrammingError) << text;
    }
}

TEST(TextLayout, KeepsOnlyKnownTwoByteLettersWhole) {
    EXPECT_EQ(written(lay({.text = "bäß1", .uppercase = true})), "BÄß1");
    // In UTF-8 this letter is C3 A1; unknown to the alphabet, it loses its first byte.
    EXPECT_EQ(written(lay({.text = "á"})), "\xA1");

    Alphabet spanish;
    spanish.addSpecialCharacters({"á"});
    spanish.addSpecialUppercase({{"á", "Á"}});
    EXPECT_EQ(written(layOut({.text = "á", .uppercase = true}, {}, spanish)), "Á");
}

}
}
