/*
 * Loads every registered map and proves by a flood fill from the hero's tile that the places and
 * people the story needs can be reached. Reach does the search and keeps two results: tiles to
 * stand on and names of actors beside them. The test then holds portals, speakers and marks
 * against these sets.
 */
#include "support/playing.h"
#include "walkthrough/inner_game.h"

namespace nightfolio {
namespace {

using innergame::Actor;
using platform::Tile;

/// Where the hero can get to, and whom he can push against. People may step aside; walls, things and portals do not.
struct Reach {
    std::set<std::pair<double, double>> tiles;
    std::set<std::string> names;

    Reach(const innergame::InnerGameManager& manager, const std::vector<Ref<Actor>>& actors) {
        const auto& hero = manager.getPlayer();
        // Changes the live actors: people are made inactive so that they do not bar the search.
        // Other actors stay in the way.
        for (const auto& actor : actors) actor->inactive = dynamic_cast<innergame::NPC*>(actor.get()) != nullptr;
        for (std::vector<Tile> open{hero->tile()}; !open.empty();) {
            const Tile tile = open.back();
            open.pop_back();
            // A tile already in the set is skipped, which ends the search although neighbours are
            // pushed repeatedly.
            if (!tiles.emplace(tile.x, tile.y).second) continue;
            for (const Point way : {Point{0, -1}, {1, 0}, {0, 1}, {-1, 0}}) {
                if (!hero->obstacle(tile, way)) open.push_back(tile + way);
                // Noted even if the step is blocked, because a portal or a person is used from the
                // next tile: from 5, 5 the way 1, 0 finds an actor on 6, 5.
                for (const auto& actor : actors) {
                    if (actor->tile() == tile + way) names.insert(actor->myName);
                }
            }
        }
    }
};

class InnerGameMaps : public Playing {};

TEST_F(InnerGameMaps, EveryPortalArrivalMarkAndSpeakerCanBeReachedOnFoot) {
    // The king speaks through his bars unasked, and the jailers are behind the fight.
    const std::set<std::string> lockedAway{"kingD6", "soldier"};
    int walked = 0;
    for (const auto& [script, make] : innergame::MapScripts::all()) {
        SCOPED_TRACE(script);
        const size_t firstDot = script.find('.'), lastDot = script.rfind('.');
        // Splits at the first and last dot: "x.devove.palace" gives the level "devove" and the map
        // "palace".
        const std::string level = script.substr(firstDot + 1, lastDot - firstDot - 1), map = script.substr(lastDot + 1);
        startAt("chapter1/office/cubicles");
        game().innergame.setCurrentLevel(level);
        game().flow.gotoInnerGameMap(level, map);
        walkthrough::InnerGamePlayer inner(*player);
        inner.waitForMap(map);
        EXPECT_EQ(driver->missing(), std::set<std::string>{});
        // Maps without a hero are still loaded and checked for missing items, but there is nobody
        // to walk.
        if (!inner.hero()) continue;
        ++walked;

        const Reach reach(*inner.manager(), inner.actors());
        const auto* table = innergame::DialogTables::find("dialog." + script);
        for (const auto& actor : inner.actors()) {
            // The table may be null for a map without conversations, so it is tested first.
            const bool speaks = table && table->conversations.contains(actor->myName) && actor->answersButton();
            const bool isNeeded = actor->name == Actor::portalName || (speaks && !lockedAway.contains(actor->myName));
            EXPECT_TRUE(!isNeeded || reach.names.contains(actor->myName)) << actor->myName;
        }
        for (const auto& object : inner.manager()->engine.mapObjectsNamed("Objects")) {
            if (!object.properties["myName"].empty() || object.properties["onFoot"] == "no") continue;
            const Tile mark = platform::pixelToTile(object.area.center());
            // A mark must be stood on, so it is looked up among the tiles; being next to it is not
            // enough.
            EXPECT_TRUE(reach.tiles.contains({mark.x, mark.y})) << object.type;
        }
    }
    // Guards against a pass in which hardly any map had a hero.
    EXPECT_GE(walked, 10);
}

}
}
