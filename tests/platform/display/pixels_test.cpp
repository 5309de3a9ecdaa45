/*
 * Draws small scenes and compares single pixels of the captured frame with worked-out colours. The
 * fixture writes striped pictures into a temporary folder that the test platform reads from; shows
 * then captures a new frame at each call, so a test can change an object and look again. Later
 * tests also cover texture keeping, PNG files, text and the content area.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/display/sprite.h"
#include "platform/display/text_label.h"
#include "support/test_platform.h"

namespace platform {
namespace {

constexpr Color red{1, 0, 0}, green{0, 1, 0}, blue{0, 0, 1};
constexpr Box square{100, 100, 40, 40};

class Pixels : public testing::Test {
protected:
    /// Upright stripes of these colours.
    std::string picture(const std::string& name, std::vector<Color> stripes, int side = 40) {
        Bitmap bitmap{side, side};
        for (int pixel = 0; pixel < side * side; ++pixel) {
            // Multiplies before dividing: with two stripes over 40 pixels, column 19 gives 38 / 40
            // = 0 and column 20 gives 1.
            const Color color = stripes[pixel % side * stripes.size() / side];
            for (const double part : {color.red, color.green, color.blue, color.alpha})
                bitmap.pixels.push_back(part * 255);
        }
        savePng(bitmap, folder.path() / name);
        return name;
    }

    testing::AssertionResult shows(Point at, Color wanted) {
        const Color seen = run.capture().at(at.x, at.y);
        const double error =
            std::abs(seen.red - wanted.red) + std::abs(seen.green - wanted.green) + std::abs(seen.blue - wanted.blue);
        return testing::AssertionResult(error < 0.03) << "saw " << seen.red << " " << seen.green << " " << seen.blue;
    }

    nightfolio::TemporaryDirectory folder;
    // Built from the folder's path, so it has to be declared after folder.
    nightfolio::TestPlatform run{folder.path()};
    DisplayGroup& stage = run.stage;
};

TEST_F(Pixels, BlendModesMixWithWhatIsBelow) {
    stage.add<Rect>(square, Color{0.5, 0.5, 0.2});
    const auto top = stage.add<Picture>(picture("top.png", {{0.4, 0.8, 0}}), square);
    // Worked for red, 0.4 over 0.5: normal at 0.5 gives 0.2 + 0.25 = 0.45, add gives 0.9, screen 1
    // - 0.6 x 0.5 = 0.7, multiply 0.2. Half alpha halves what is added, and takes multiply halfway
    // back to 0.5, to 0.35. Added green, 1.3, stops at 1.
    for (const auto& [mode, alpha, wanted] : {std::tuple{BlendMode::normal, 0.5, Color{0.45, 0.65, 0.1}},
                                              {BlendMode::add, 1, {0.9, 1, 0.2}},
                                              {BlendMode::add, 0.5, {0.7, 0.9, 0.2}},
                                              {BlendMode::screen, 1, {0.7, 0.9, 0.2}},
                                              {BlendMode::multiply, 1, {0.2, 0.4, 0}},
                                              {BlendMode::multiply, 0.5, {0.35, 0.45, 0.1}}}) {
        top->blendMode = mode;
        top->alpha = alpha;
        EXPECT_TRUE(shows(square.center(), wanted)) << static_cast<int>(mode) << " at " << alpha;
    }
}

TEST_F(Pixels, AMaskHidesItsBlackAndTurnsWithItsObject) {
    int taps = 0;
    const auto rect = stage.add<Rect>(square, red);
    rect->setMask({picture("mask.png", {white, black})});
    rect->hitTestMasked = true;
    rect->onTap([&] { ++taps; });
    EXPECT_TRUE(shows({105, 120}, red));
    EXPECT_TRUE(shows({135, 120}, black));

    // Turning about the centre keeps the square in place and moves the white left half to the top,
    // so the two corners below change colours: unturned, the first would be black and the second
    // red.
    rect->anchorInPlace({0.5, 0.5});
    rect->rotation = 90;
    EXPECT_TRUE(shows({135, 105}, red));
    EXPECT_TRUE(shows({105, 135}, black));
    run.tap({105, 135});
    EXPECT_EQ(taps, 0);
    run.tap({135, 105});
    EXPECT_EQ(taps, 1);
}

TEST_F(Pixels, HueRotationTurnsTheColourWheel) {
    const auto turned = stage.add<Picture>(picture("red.png", {red}), square);
    turned->hueRotation = 120;
    EXPECT_TRUE(shows(square.center(), green));
    turned->hueRotation = 240;
    EXPECT_TRUE(shows(square.center(), blue));
}

TEST_F(Pixels, AContainerClipsChildrenPlacedFromItsCentre) {
    // The child's origin is the container's centre at 120, 120, so it covers 120 to 220 and is cut
    // at 140.
    stage.add<ClipContainer>(square)->add<Rect>(Box{0, 0, 100, 100}, green);
    EXPECT_TRUE(shows({125, 125}, green));
    EXPECT_TRUE(shows({115, 115}, black));
    EXPECT_TRUE(shows({145, 125}, black));
}

TEST_F(Pixels, NearestFilteringKeepsEdgesHard) {
    const auto stretched = stage.add<Picture>(picture("two.png", {red, blue}, 2), square);
    // Smooth scaling blends between the two pixel centres, at 110 and 130, so 118 is already part
    // blue.
    EXPECT_FALSE(shows({118, 120}, red));
    stretched->isNearestFiltered = true;
    EXPECT_TRUE(shows({119, 120}, red));
}

TEST_F(Pixels, TheContentScaleChoosesTheVariant) {
    picture("a@2x.png", {green}, 80);
    const auto image = run.platform.display.images.load(picture("a.png", {red}));
    EXPECT_EQ(image->width, 40);
    EXPECT_EQ(image->densityFor(1.49), 1);
    EXPECT_EQ(image->densityFor(1.5), 2);
    EXPECT_EQ(image->densityFor(3), 2);
}

TEST_F(Pixels, ASpriteEndsOnItsLastFrame) {
    // One pass of both frames takes 200, so at 200 the second and last pass begins with red; after
    // 400 the sprite rests on green.
    const auto sprite = stage.add<Sprite>(SpriteSheet{picture("sheet.png", {red, green}), 20, 40},
                                          std::vector<FrameSequence>{{"blink", {1, 2}, 200, 2}}, square.topLeft());
    sprite->play();
    run.wait(200);
    EXPECT_TRUE(shows({119, 120}, red));
    run.wait(1000);
    EXPECT_TRUE(shows({100, 120}, green));
    EXPECT_FALSE(sprite->isPlaying());
}

TEST_F(Pixels, AStillFrameIsNotDrawnAndUnusedTexturesAreKeptWithinABudget) {
    Window& window = run.machine.window();
    // Room for two pictures of 40 by 40 at four bytes a pixel. Going back to "a" costs no upload,
    // since it is still held; the last "b" does, having gone unused the longest.
    window.keepUnusedTextures(2 * 40 * 40 * 4);
    const std::map<std::string, Color> colours{{"a.png", red}, {"b.png", green}, {"c.png", blue}};
    for (const auto& [name, colour] : colours) picture(name, {colour});
    Ref<Picture> shown;
    // Once more than two are unused, the one unused the longest goes.
    for (const auto& [name, uploads] :
         {std::pair{"a.png", 1}, {"b.png", 2}, {"a.png", 2}, {"c.png", 3}, {"a.png", 3}, {"b.png", 4}}) {
        shown.remove();
        shown = stage.add<Picture>(name, square);
        EXPECT_TRUE(window.present(run.platform.display));
        // Nothing has changed since the last call, so there is nothing to draw.
        EXPECT_FALSE(window.present(run.platform.display));
        EXPECT_EQ(window.textureUploads(), uploads) << name;
        EXPECT_TRUE(shows(square.center(), colours.at(name))) << name;
    }
    EXPECT_EQ(window.textureCount(), 3U);
    window.keepUnusedTextures(0);
    shown.remove();
    EXPECT_TRUE(window.present(run.platform.display));
    EXPECT_EQ(window.textureCount(), 0U);
}

TEST_F(Pixels, APictureReadsBackAsItWasWritten) {
    // Noise, gradients, flat runs and clear parts, so that the encoder filters its rows in every way it can.
    Bitmap written{97, 61};
    std::uint32_t noise = 12345;
    for (int y = 0; y < written.height; ++y) {
        for (int x = 0; x < written.width; ++x) {
            // Unsigned arithmetic wraps by definition, and the fixed start gives the same noise at
            // each run.
            noise = noise * 1103515245 + 12345;
            // The clear pixels of the lowest band, where x is below 30, still carry colour, so the
            // comparison at the end also demands that colour under zero alpha survives.
            const std::array<int, 4> pixel =
                y < 20   ? std::array{x * 2, y * 4, (x + y) % 256, 255}
                : y < 40 ? std::array<int, 4>{static_cast<int>(noise >> 24), static_cast<int>(noise >> 16 & 255), 40,
                                              static_cast<int>(noise >> 8 & 255)}
                         : std::array{x < 50 ? 200 : 10, 30, x * y % 256, x < 30 ? 0 : 128};
            for (const int part : pixel) written.pixels.push_back(static_cast<std::uint8_t>(part));
        }
    }
    ASSERT_TRUE(savePng(written, folder.path() / "mixed.png"));
    SdlMedia media;
    const auto read = media.decode(folder.path() / "mixed.png");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->width, written.width);
    EXPECT_EQ(read->height, written.height);
    EXPECT_TRUE(read->pixels == written.pixels);
}

TEST_F(Pixels, MissingAndBrokenFilesAreReportedAndSkipped) {
    std::ofstream(folder.path() / "junk.png") << "not a picture";
    // A PNG's signature and header take 8 + 25 = 33 bytes, so 40 leaves the size readable and cuts
    // the file off before its pixels.
    std::filesystem::resize_file(folder.path() / picture("cut.png", {red}), 40);
    for (const char* name : {"absent.png", "junk.png", "cut.png"}) stage.add<Picture>(name, square);
    stage.add<TextLabel>("no such font", TextStyle{});
    EXPECT_TRUE(shows(square.center(), black));
    for (const char* name : {"absent.png", "junk.png", "cut.png", "font system"}) {
        EXPECT_TRUE(run.platform.resources.missing().contains(name)) << name;
    }
}

TEST(TextLabels, WrapBetweenWordsAndInkOnlyTheirBox) {
    nightfolio::TestPlatform run;
    const auto label =
        run.stage.add<TextLabel>("Wrapped jumpy words", TextStyle{systemBoldFont, 20, white, 100}, Point{50, 50});
    // The width of 100 leaves one word to a line, and a line of size 20 is 24 high.
    EXPECT_EQ(label->height, 3 * 24);

    const Bitmap frame = run.capture();
    int inside = 0, outside = 0;
    for (int pixel = 0; pixel < frame.width * frame.height; ++pixel) {
        const Point at{pixel % frame.width, pixel / frame.width};
        if (frame.at(at.x, at.y).red > 0.5) ++(label->stageBounds().grown(1).contains(at) ? inside : outside);
    }
    EXPECT_GT(inside, 600);
    EXPECT_EQ(outside, 0);
}

TEST(ScreenShapes, WidenOrHeightenTheSafeArea) {
    // 480 by 320 is the least area, widened or heightened to the screen's shape and centred in 570
    // by 360. For 1920 x 1080 the width is 320 x 16 / 9, rounded to 569, and x is (570 - 569) / 2
    // = 0.5; a still wider screen makes x negative.
    const ScreenConfig config{{0, 0, 570, 360}, 480, 320};
    EXPECT_EQ(config.contentArea(960, 640), Box(45, 20, 480, 320));
    EXPECT_EQ(config.contentArea(1920, 1080), Box(0.5, 20, 569, 320));
    EXPECT_EQ(config.contentArea(1024, 768), Box(45, 0, 480, 360));
    EXPECT_EQ(config.contentArea(2220, 1080), Box(-44, 20, 658, 320));
}

}
}
