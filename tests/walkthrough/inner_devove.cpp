#include "walkthrough/inner_devove.h"

namespace nightfolio::walkthrough {
namespace {

using platform::Tile;

constexpr Point left{-1, 0}, right{1, 0}, down{0, 1};
constexpr int mostSteps = 200;

/// A guard who has just gone by: he is on this tile, or up to `slack` tiles beyond it, and walking on.
struct Cue {
    Tile tile;
    Point heading;
    int slack = 0;
};

/// A wait for all the cues, and then a walk from corner to corner.
struct Dash {
    std::vector<Cue> cues;
    std::vector<Tile> corners;
};

bool isGiven(const InnerGamePlayer& inner, const Cue& cue) {
    return std::ranges::any_of(inner.actors("guards"), [&](const auto& actor) {
        const auto& guard = static_cast<const innergame::NPC&>(*actor);
        const Point beyond = guard.tile() - cue.tile;
        return guard.heading() == cue.heading && beyond == cue.heading * beyond.length() &&
               beyond.length() <= cue.slack;
    });
}

void sitThroughScene(Player& player) {
    InnerGamePlayer inner(player);
    const auto isCaught = [&] { return player.findPicture("characters/alert.png").has_value(); };
    inner.readUntil([&] { return isCaught() || (inner.dialog().empty() && inner.hero()->isDpadEnabled()); }, "the pad");
    if (isCaught()) player.giveUp("a way past the guards");
}

void sneak(Player& player, const std::vector<Dash>& dashes, double hesitation) {
    InnerGamePlayer inner(player);
    sitThroughScene(player);
    for (const Dash& dash : dashes) {
        const auto isClear = [&] {
            return std::ranges::all_of(dash.cues, [&](const Cue& cue) { return isGiven(inner, cue); });
        };
        if (!dash.cues.empty()) {
            player.waitUntil([&] { return !isClear(); }, "a gap to end");
            player.waitUntil(isClear, "a gap in the patrols");
            player.wait(hesitation);
        }
        for (const Tile corner : dash.corners) {
            for (int steps = 0; inner.hero()->tile() != corner; ++steps) {
                if (steps > mostSteps) player.giveUp("a straight way to the next corner");
                const Point way = corner - inner.hero()->tile();
                inner.step(way.x != 0 ? Point{std::copysign(1, way.x), 0} : Point{0, std::copysign(1, way.y)});
                sitThroughScene(player);
            }
        }
    }
}

Ref<innergame::Swimmer> swimmerIn(DisplayObject& object) {
    if (auto* swimmer = dynamic_cast<innergame::Swimmer*>(&object)) return swimmer;
    for (const auto& child : object.children()) {
        if (const auto found = swimmerIn(*child)) return found;
    }
    return {};
}

/// Up or down towards the nearest lane that is free at the next rocks in sight; 0 to stay.
int dodge(const platform::TileMapEngine& engine, Tile head) {
    constexpr int sight = 7;
    constexpr std::array lanes{7, 8, 9};
    for (double column = head.x; column <= head.x + sight; ++column) {
        std::vector<int> freeLanes;
        std::ranges::copy_if(lanes, std::back_inserter(freeLanes), [&](double row) {
            return engine.tilePropertiesAt({column, row}).empty();
        });
        if (freeLanes.size() == lanes.size()) continue;
        const int lane = std::ranges::min(freeLanes, {}, [&](int row) { return std::abs(row - head.y); });
        return (lane > head.y) - (lane < head.y);
    }
    return 0;
}

}

void sneakThroughGallery(Player& player, double hesitation) {
    sneak(player, {{{}, {{49, 7}, {41, 7}}}, {{{{40, 6}, left}}, {{41, 6}, {39, 6}, {39, 7}, {36, 7}, {36, 13}}}},
          hesitation);
}

void crossPalace(Player& player, double hesitation) {
    sneakThroughGallery(player, hesitation);
    sneak(player,
          {{{}, {{27, 13}, {27, 19}}},
           {{{{26, 21}, down}}, {{25, 19}, {25, 20}, {20, 20}}},
           {{{{22, 21}, right, 8}, {{16, 21}, left, 3}}, {{20, 22}, {17, 22}}},
           {{{{16, 21}, left}}, {{17, 20}, {13, 20}}},
           {{{{14, 21}, right}}, {{13, 27}, {10, 27}}}},
          hesitation);
}

void crossPrison(Player& player, double hesitation) {
    sneak(player,
          {{{}, {{35, 16}, {26, 16}, {26, 12}, {24, 12}, {24, 11}}},
           {{{{23, 10}, left}}, {{24, 10}, {22, 10}, {22, 12}, {18, 12}}},
           {{{{17, 11}, left}}, {{18, 11}, {16, 11}, {16, 12}, {12, 12}}},
           {{{{13, 11}, right}}, {{12, 10}, {11, 10}}},
           {{{{12, 9}, right, 10}}, {{11, 9}, {8, 9}, {8, 10}}}},
          hesitation);
    InnerGamePlayer(player).takePortal("MinigameCheckPoint1", "escape");
}

void swimRiver(Player& player, double hesitation) {
    constexpr Point middle{285, 180};
    constexpr double swipeLength = 60;
    constexpr double laneChangeTime = 200;
    InnerGamePlayer inner(player);
    inner.readUntil([&] { return inner.dialog().empty(); }, "the chase");
    const auto swimmer = findSwimmer(inner);
    const auto isOver = [&] { return !swimmer || player.findText("TRY AGAIN"); };
    const auto way = [&] { return isOver() ? 0 : dodge(inner.manager()->engine, swimmer->checkPoint()); };
    while (!isOver()) {
        player.waitUntil([&] { return isOver() || way() != 0; }, "the next rocks");
        player.wait(hesitation);
        while (way() != 0) {
            player.drag(middle, middle + Point{0, way() * swipeLength});
            player.wait(laneChangeTime);
        }
    }
    if (inner.map() == "escape") player.giveUp("a way past the rocks");
}

Ref<innergame::Swimmer> findSwimmer(const InnerGamePlayer& inner) {
    return swimmerIn(*inner.manager()->sceneLayer);
}

}
