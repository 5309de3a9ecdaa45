/*
 * Measures movement on the house's open floor: the hero under the pad, and actors that patrol,
 * follow a script or stand guard. Each test places the hero with put(), adds actors through
 * addNPC() where it needs them, lets a set time pass and compares tiles. Many expected tiles
 * follow from timing, as an actor's speed is the milliseconds it takes per tile, so a higher
 * number is slower. Actors made inside a loop are removed at its end, or they would stand in the
 * way of the next case.
 */
#include "office_fixture.h"

namespace nightfolio {
namespace {

using namespace innergame;

constexpr double frame = platform::Clock::frameTime;
// y grows downwards, on the pad as on the map, so {1, 1} leads down and to the right.
constexpr Point up{0, -1}, left{-1, 0}, right{1, 0};

/// The house has open floor along rows 9 and 10, from column 7 to 17.
class Walking : public InOfficeLevel {
protected:
    Walking() { enterHouse(); }

    Ref<NPC> addNPC(NPCDefinition definition) {
        definition.url = "soldier1.png";
        return manager().engine.addMapSprite<NPC>(Actor::npcName, definition.tile, manager(), definition);
    }
    void put(Tile tile) { inner->hero()->placeAt(tile); }
    Point padCenter() const { return player->findPicture("big_circle.png")->center(); }
};

TEST_F(Walking, TheHeroKeepsAnEvenSpeedThroughTilesAndTurnsAndTheCameraKeepsUp) {
    put({10, 9});
    inner->holdPad(right);
    for (const auto& [way, frames] : {std::pair{right, 22}, {{1, 1}, 17}, {left, 12}, {up, 5}}) {
        player->move(padCenter() + way * 200);
        for (int count = 0; count < frames; ++count) {
            const Tile before = heroTile();
            const Point onScreen = inner->hero()->toStage()(Point{});
            player->wait(frame);
            // The length of the step is compared, not its x or y, so a diagonal may cover no more
            // ground per frame than a straight way. The ratio is 1 at exact speed, with 8 %
            // allowed for turns.
            EXPECT_NEAR((heroTile() - before).length() * innergame::Player::timePerTile / frame, 1, 0.08);
            // While the hero moves over the map his place on the screen stays put, which means the
            // camera moved by the same amount in the same frame.
            EXPECT_LT((inner->hero()->toStage()(Point{}) - onScreen).length(), 1e-6);
        }
    }
    player->up();
    player->wait(500);
    // Rounding changes nothing only if he came to rest on a whole tile after the finger was
    // lifted.
    EXPECT_EQ(heroTile(), Tile(std::round(heroTile().x), std::round(heroTile().y)));
}

TEST_F(Walking, ADiagonalNeedsBothNeighboursAndOnlySpeakersShowTheButton) {
    // From (13, 9) a diagonal step aims at (14, 10) and needs (14, 9) and (13, 10) free. An actor
    // on either keeps him where he is, while one behind him at (12, 9) does not.
    const struct {
        Tile other;
        bool isView, inactive;
        Point way;
        Tile end;
        bool showsButton;
    } cases[]{
        {{14, 9}, false, false, right, {13, 9}, true},   {{14, 9}, true, false, right, {13, 9}, false},
        {{14, 9}, false, true, right, {14, 9}, false},   {{14, 9}, false, false, {1, 1}, {13, 9}, true},
        {{13, 10}, false, false, {1, 1}, {13, 9}, true}, {{12, 9}, false, false, {1, 1}, {14, 10}, false},
    };
    for (const auto& each : cases) {
        put({13, 9});
        const auto other = addNPC({.tile = each.other, .isView = each.isView});
        other->inactive = each.inactive;
        inner->step(each.way);
        // The pointer difference is the row's index, so a failure names its case.
        EXPECT_EQ(heroTile(), each.end) << &each - cases;
        EXPECT_EQ(showsButton(), each.showsButton) << &each - cases;
        other.remove();
    }
}

TEST_F(Walking, ThePadIgnoresStrayFingersAndLetsGoWhenAConversationOpens) {
    // This finger comes down outside the pad and slides onto it, which must not move the hero.
    player->down({300, 200});
    player->move(padCenter() + right * 30);
    player->wait(400);
    player->up();
    EXPECT_EQ(heroTile(), Tile(13, 11));

    inner->holdPad(right);
    manager().dialogs.show("vazo");
    player->wait(1000);
    player->up();
    inner->readDialog();
    player->wait(1000);
    // He finishes the one step he had begun when the box opened, from column 13 to 14, and takes
    // no other, although the finger stayed down for another second.
    EXPECT_EQ(heroTile(), Tile(14, 11));
}

TEST_F(Walking, APatrolLoopsAndWaitsForTheHeroAndForItsOwnConversation) {
    put({13, 13});
    const auto walker = addNPC({.myName = "pumpkins",
                                .tile = {9, 9},
                                .path = {{9, 9}, {15, 9}},
                                .speed = 200,
                                .timeIdle = 1000,
                                .stopEnabled = true});
    // Six tiles at 200 ms take 1200 ms and the rest lasts 1000, so at 2000 ms it waits at the far
    // end. It turns back at 2200 and arrives at 3400, before the second check at 4000.
    player->wait(2000);
    EXPECT_EQ(walker->exactTile(), Tile(15, 9));
    player->wait(2000);
    EXPECT_EQ(walker->exactTile(), Tile(9, 9));

    put({14, 9});
    player->wait(3000);
    EXPECT_EQ(walker->exactTile(), Tile(12, 9)) << "it keeps a tile's distance";
    ASSERT_TRUE(inner->use("pumpkins"));
    // The way is free again, so now only the open conversation holds the walker. Once that is
    // read, the three tiles left take 600 of the 800 ms.
    put({13, 13});
    player->wait(1000);
    EXPECT_EQ(walker->exactTile(), Tile(12, 9));
    inner->readDialog();
    player->wait(800);
    EXPECT_EQ(walker->exactTile(), Tile(15, 9));
}

TEST_F(Walking, TheHeroAndAWalkerNeverStepOntoOneTile) {
    // The walker goes right along row 9; the hero, below it, steps up into its way just before it or just after it.
    for (const double heroLeaves : {1.4, 0.9}) {
        put({12, 10});
        const auto walker = addNPC({.tile = {9, 9}, .path = {{9, 9}, {15, 9}}, .speed = 400});
        player->waitUntil([&] { return walker->exactTile().x >= 12 - heroLeaves; }, "the walker to come near");
        inner->holdPad(up);
        player->wait(100);
        player->up();
        player->wait(1000);
        EXPECT_NE(heroTile(), walker->exactTile()) << heroLeaves;
        // Ties both outcomes together: either the hero has the tile and the walker stopped short
        // of it, or he has not and the walker went on.
        EXPECT_EQ(heroTile() == Tile(12, 9), walker->exactTile().x < 12) << heroLeaves;
        walker.remove();
    }
}

TEST_F(Walking, AScriptedMoveReplacesTheOneUnderWayAndReachesATileBetweenTiles) {
    put({13, 13});
    const auto walker = addNPC({.tile = {9, 9}, .speed = 200});
    std::string arrivals;
    walker->move({17, 9}, [&] { arrivals += "first"; });
    player->wait(300);
    // After 300 ms the walker is between two tiles, about one and a half from its start. The new
    // move must begin from there and drop the first callback for good.
    walker->move({8.5, 10}, [&] { arrivals += "second"; });
    player->wait(2000);
    EXPECT_EQ(walker->exactTile(), Tile(8.5, 10));
    EXPECT_EQ(arrivals, "second");
}

TEST_F(Walking, AGuardSeesThreeTilesStraightAheadWhileItWalks) {
    const struct {
        Tile hero, goal;
        bool isSeen;
    } cases[]{{{14, 9}, {12, 9}, true},  {{15, 9}, {12, 9}, false},  {{12, 10}, {12, 9}, false},
              {{10, 9}, {12, 9}, false}, {{11, 12}, {11, 10}, true}, {{12, 9}, {11, 9}, false}};
    for (const auto& each : cases) {
        put(each.hero);
        // A sighting takes the pad from the hero, so it is given back before each case or the
        // check below would see the last one's result.
        inner->hero()->enableDpad();
        int sightings = 0;
        // At this speed the guard covers a sixth of a tile in the 500 ms, so a hero four tiles off
        // does not come within three.
        const auto guard = addNPC({.tile = {11, 9}, .speed = 3000});
        guard->setGuard([&] { ++sightings; });
        guard->move(each.goal);
        player->wait(500);
        // isSeen counts as 1 or 0, so a guard who keeps seeing the hero frame after frame must
        // still report him once. In the last case the goal is the guard's own tile; it never walks
        // and so misses the hero right beside it.
        EXPECT_EQ(sightings, each.isSeen) << &each - cases;
        EXPECT_EQ(inner->hero()->isDpadEnabled(), !each.isSeen);
        guard.remove();
    }
}

}
}
