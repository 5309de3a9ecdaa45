/*
 * Checks the tile map engine on maps written as JSON into a scratch folder. The fixture writes the
 * files and loads one map before each test; a test then adds sprites, moves the clock on by
 * frames, and asks the engine or paints the display and reads the draw list back. Pictures are
 * told apart by file name alone, so no pixels are needed. Loading again replaces the map together
 * with its sprites.
 */
#include "platform/tilemap/tile_map_engine.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/display/display.h"
#include "platform/display/media.h"
#include "platform/display/picture.h"
#include "platform/resources.h"
#include "support/scratch_folder.h"

namespace platform {
namespace {

using namespace std::string_literals;

constexpr int side = 40;
constexpr Box view{0, 20, 570, 320};
// The 570 by 320 view is scaled by 1, 1.5, about 2, 1.75 and 3.37, so tile edges are tried at
// uneven scales too.
const std::vector<Point> windows{{570, 320}, {855, 480}, {1138, 640}, {1000, 561}, {1923, 1080}};

struct NoMedia final : Media {
    std::optional<Bitmap> decode(const std::filesystem::path&) override { return std::nullopt; }
    std::unique_ptr<Typeface> openTypeface(const std::filesystem::path&) override { return nullptr; }
};

/// A layer of one tile throughout, but for another on (3, 2).
std::string layerOf(int everywhere, int special, const std::string& visible = "true") {
    std::string data;
    for (int index = 0; index < side * side; ++index) {
        // Tiles count from 1 and the data runs row by row, so (3, 2) has the index (2 - 1) * 40 +
        // (3 - 1) = 42, which is side + 2.
        data += (index > 0 ? "," : "") + std::to_string(index == side + 2 ? special : everywhere);
    }
    return R"({"type":"tilelayer","visible":)" + visible + R"(,"data":[)" + data + "]}";
}

std::string mapOf(const std::string& layers) {
    // A number in a layer is firstgid plus id: 2 is the ground tile with bodyType and 6 the roofs
    // tile with portal, while 1 and 5 have no properties.
    return R"({"width":40,"height":40,"tilewidth":32,"tileheight":32,"tilesets":[
        {"firstgid":1,"columns":2,"image":"ground.png",
         "tiles":[{"id":1,"properties":[{"name":"bodyType","value":"static"}]}]},
        {"firstgid":5,"columns":2,"image":"../maps/roofs.png",
         "tiles":[{"id":1,"properties":[{"name":"portal","value":"exit"}]}]}],"layers":[)" +
           layers + "]}";
}

class TileMapEngineTest : public testing::Test {
protected:
    TileMapEngineTest() {
        for (const char* name : {"ground", "roofs", "hero", "other"}) {
            write(name + ".png"s, "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x40\0\0\0\x40\x08"s);
        }
        const std::string objects = R"({"type":"objectgroup","objects":[{"name":"Other"},
            {"name":"Objects","type":"Portal","x":64,"y":33,"properties":[{"name":"myName","value":"Door"}]}]})";
        // Ground throughout, one roofs tile on (3, 2), and a hidden layer of roofs, which is not
        // drawn but still answers for its tile properties.
        write("field.json", mapOf(layerOf(1, 2) + "," + objects + "," + layerOf(0, 5) + "," + layerOf(5, 6, "false")));
        load("field");
    }

    void write(const std::string& name, const std::string& content) {
        std::filesystem::create_directories(folder.path() / "maps");
        std::ofstream(folder.path() / "maps" / name, std::ios::binary) << content;
    }
    void load(const std::string& name) { engine.loadTileMap(*display.stageRoot, "maps/" + name, view); }
    Ref<MapSprite> add(const std::string& name, Tile tile) {
        const auto sprite = engine.addMapSprite(name, tile);
        sprite->addFigure<Picture>("maps/" + name + ".png");
        return sprite;
    }
    // A frame is a thirtieth of a second, so a walk of 300 ms takes 9.
    void frames(int count) {
        while (count-- > 0) clock.advanceFrame();
    }
    /// The pixels that each quad of a picture covers.
    std::vector<Box> quadsOf(const std::string& name, Point window = windows.front()) {
        const DrawList list = display.paint(static_cast<int>(window.x), static_cast<int>(window.y));
        std::vector<Box> quads;
        auto vertex = list.vertices.begin();
        for (const auto& batch : list.batches) {
            // The vertices of all batches lie in one run, so those of other pictures must be
            // stepped over as well. A quad has six vertices, of which the first and third are
            // opposite corners.
            for (const auto end = vertex + batch.vertexCount; vertex != end; vertex += 6) {
                if (batch.material.image->path != "maps/" + name + ".png") continue;
                quads.emplace_back(vertex->x, vertex->y, double{vertex[2].x} - vertex->x,
                                   double{vertex[2].y} - vertex->y);
            }
        }
        return quads;
    }
    std::string paintOrder() {
        std::string order;
        for (const auto& batch : display.paint(570, 320).batches) {
            order += std::filesystem::path(batch.material.image->path).stem().string() + " ";
        }
        return order;
    }
    static Point centerOnScreen(const MapSprite& sprite) { return sprite.toStage()(Point{0, -tileSize / 2}); }

    ScratchFolder folder;
    Resources resources{folder.path()};
    NoMedia media;
    Clock clock;
    Display display{resources, media, clock, view};
    TileMapEngine engine;
};

TEST_F(TileMapEngineTest, AnswersForTilesObjectsAndSprites) {
    const auto entries = engine.tilePropertiesAt({3, 2});
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[0]["bodyType"], "static");
    EXPECT_EQ(entries[1]["portal"], "exit");
    // Without a check against the width, (43, 1) would come to 0 * 40 + 42, the index of (3, 2).
    // The tile (2, 3) would show swapped coordinates.
    for (const Tile plain : {Tile{2, 3}, {43, 1}, {0, 0}, {3, 99}}) EXPECT_TRUE(engine.tilePropertiesAt(plain).empty());

    const auto objects = engine.mapObjectsNamed("Objects");
    ASSERT_EQ(objects.size(), 1);
    EXPECT_EQ(objects[0].properties["myName"], "Door");
    EXPECT_EQ(pixelToTile(objects[0].area.topLeft()), Tile(2, 2));

    const auto hero = add("hero", {5, 9.5});
    add("other", {5, 9.5});
    EXPECT_EQ(engine.spritesAt("hero", {5, 9.5}), std::vector{hero});
    EXPECT_TRUE(engine.spritesAt("hero", {5, 10}).empty());
}

TEST_F(TileMapEngineTest, AWalkEndsOnItsTargetOrWhereItIsStopped) {
    const auto hero = add("hero", {5, 5});
    int arrivals = 0;
    hero->walkSpriteTo({8.5, 5}, 300, [&] { ++arrivals; });
    // After 8 of 9 frames x is 5 + 3.5 * 8 / 9 = 8.11, which tile() gives as 8; on arrival it
    // gives the target itself, 8.5.
    frames(8);
    EXPECT_EQ(std::pair(hero->tile(), arrivals), std::pair(Tile(8, 5), 0));
    frames(1);
    EXPECT_EQ(std::pair(hero->tile(), arrivals), std::pair(Tile(8.5, 5), 1));
    EXPECT_FALSE(hero->isWalking());

    hero->walkSpriteTo({8.5, 6}, 300, [&] { ++arrivals; });
    frames(6);
    hero->stopSpriteMove();
    frames(9);
    // Six of nine frames were walked. The stop leaves the sprite at 5.67, which rounds to row 6,
    // and drops the callback, so arrivals stays at 1.
    EXPECT_NEAR(hero->exactTile().y, 5 + 6 / 9.0, 1e-9);
    EXPECT_EQ(std::pair(hero->tileY(), arrivals), std::pair(6.0, 1));
}

TEST_F(TileMapEngineTest, AWalkAimedAnewOnEveryFrameGoesOn) {
    const auto hero = add("hero", {5, 5});
    // Each new aim asks for 15 tiles in 150 frames, or 0.1 a frame. The first frame only starts
    // the walk, so 31 frames make 30 steps: 5 + 3 = 8.
    hero->timeline().everyFrame([&] { hero->walkSpriteTo(hero->exactTile() + Tile{15, 0}, 5000); });
    frames(31);
    EXPECT_NEAR(hero->exactTile().x, 8, 1e-9);
}

TEST_F(TileMapEngineTest, AnArrivalMayReplaceTheMap) {
    const auto hero = add("hero", {5, 5}), other = add("other", {6, 6});
    // Both walks are due on the same frame, so the map is replaced while the other arrival is
    // pending. Whatever belonged to the old map must end without its callback.
    hero->walkSpriteTo({6, 5}, 100, [&] { load("field"); });
    other->walkSpriteTo({7, 6}, 100, [] { FAIL(); });
    engine.panCameraTo({20, 20}, 200, [] { FAIL(); });
    frames(10);
    EXPECT_EQ(paintOrder(), "ground roofs ");
}

TEST_F(TileMapEngineTest, OnlyVisibleTilesAreDrawnAndTheyLeaveNoGapEvenAtTheCorners) {
    for (const Point window : windows) {
        for (const Tile tile : {Tile{0, 0}, {40, 40}, {1, 99}, {20.37, 19.11}}) {
            engine.placeCamera(tile);
            const auto quads = quadsOf("ground", window);
            const Box clip =
                display.paint(static_cast<int>(window.x), static_cast<int>(window.y)).batches[0].material.clip;
            double covered = 0;
            // Ground tiles do not overlap, so their clipped areas add up to the whole clip only if
            // there is no gap. For (0, 0) or (1, 99) the camera must therefore stop at the map's
            // edge.
            for (const Box& quad : quads) covered += quad.intersection(clip).width * quad.intersection(clip).height;
            EXPECT_NEAR(covered, clip.width * clip.height, 1e-3) << window.x << " at " << tile.x;
            // 570 / 32 is 17.8, so at most 19 columns show; 320 / 32 is 10, so at most 11 rows.
            EXPECT_LE(quads.size(), 19 * 11);
        }
    }
}

TEST_F(TileMapEngineTest, TheFollowedSpriteStandsStillWhileTheMapMovesByWholePixels) {
    for (const Point window : windows) {
        const auto hero = add("hero", {15, 15}), other = add("other", {16, 16});
        engine.followSprite(hero);
        hero->walkSpriteTo({18, 17}, 1700);
        const Box heroAtStart = quadsOf("hero", window).at(0), otherAtStart = quadsOf("other", window).at(0);
        while (hero->isWalking()) {
            frames(1);
            ASSERT_LT((quadsOf("hero", window).at(0).topLeft() - heroAtStart.topLeft()).length(), 1e-3) << window.x;
            // remainder measures to the nearest whole number, so a shift of 2.9999 counts as
            // -0.0001 and not as nearly 1.
            ASSERT_NEAR(std::remainder(quadsOf("other", window).at(0).x - otherAtStart.x, 1), 0, 1e-3);
        }
        load("field");
    }
}

TEST_F(TileMapEngineTest, TheCameraPansAwayAndCatchesUpAgain) {
    const auto hero = add("hero", {15, 15}), other = add("other", {25, 15});
    engine.followSprite(hero);
    engine.panCameraTo({25, 15}, 1000);
    frames(15);
    EXPECT_NEAR(centerOnScreen(*hero).x, view.center().x - 5 * tileSize, 1e-6);
    frames(20);
    EXPECT_EQ(centerOnScreen(*other), view.center());

    bool isBack = false;
    // The pan takes 15 frames and the walk 30: the target moves during the pan, and the camera
    // must go on following after it.
    engine.panCameraTo(hero, 500, [&] { isBack = true; });
    hero->walkSpriteTo({15, 22}, 1000);
    frames(30);
    EXPECT_TRUE(isBack);
    EXPECT_EQ(centerOnScreen(*hero), view.center());

    engine.followSprite({});
    hero->placeAt({16, 22});
    EXPECT_EQ(centerOnScreen(*hero), view.center() + Point(tileSize, 0));
}

TEST_F(TileMapEngineTest, SpritesAreDrawnByLayerThenOrderThenFromNorthToSouth) {
    const auto hero = add("hero", {3, 4}), other = add("other", {3, 3});
    frames(1);
    EXPECT_EQ(paintOrder(), "ground other hero roofs ");
    other->drawOrder = 1;
    frames(1);
    EXPECT_EQ(paintOrder(), "ground hero other roofs ");
    // The layer counts before drawOrder: other has the higher order but the lower layer. Layer 19
    // lies beyond the map's own layers and is still drawn, on top.
    engine.putSpriteOnLayer(hero, 19);
    engine.putSpriteOnLayer(other, 2);
    EXPECT_EQ(paintOrder(), "ground roofs other hero ");
}

TEST_F(TileMapEngineTest, AMissingOrBrokenMapGivesOneLineAndPlaysAsAnEmptyOne) {
    write("garbage.json", "{\"width\":");
    write("short.json", mapOf(R"({"type":"tilelayer","data":[1,1]})"));
    write("negative.json", mapOf(layerOf(1, -4)));
    for (const std::string name : {"absent", "garbage", "short", "negative"}) {
        testing::internal::CaptureStderr();
        load(name);
        engine.followSprite(add("hero", {2, 2}));
        frames(1);
        EXPECT_EQ(paintOrder(), "hero ");
        EXPECT_TRUE(engine.tilePropertiesAt({3, 2}).empty());
        const std::string console = testing::internal::GetCapturedStderr();
        // The sprite, the camera and the frame on the empty map must add no lines of their own.
        EXPECT_EQ(std::ranges::count(console, '\n'), 1) << console;
        EXPECT_NE(console.find(name), std::string::npos);
    }
}

}
}
