/*
 * Keeps the puzzle's bulbs in a map keyed by row and column, and checks, flips and fills them.
 * Both a player's press and the start board go through flip, which toggles what reach returns.
 */
#include "scene/game/conference/lights_panel.h"

#include <algorithm>

namespace nightfolio {

void LightsPanel::fields(Fields& field) {
    field("conferenceLights", conferenceLights, 0, 1);
    field("conferenceLightsMoves", conferenceLightsMoves, 0, mostMoves);
    const auto keys = all();
    for (const auto& entry : conferenceLights) {
        const std::string& name = entry.first;
        // The map could hold any text as a key, so each name must match one of the 25 real ones;
        // "6,1" matches none.
        field.check(std::ranges::any_of(keys, [&](Bulb bulb) { return key(bulb) == name; }),
                    "conferenceLights names no bulb: " + name);
    }
}

std::string LightsPanel::key(Bulb bulb) {
    return std::to_string(bulb.row) + "," + std::to_string(bulb.col);
}

std::vector<LightsPanel::Bulb> LightsPanel::reach(Bulb pressed) {
    std::vector<Bulb> bulbs{pressed};
    const auto [row, col] = pressed;
    // Neighbours past an edge are left out: a corner such as {1, 1} gives three bulbs, a middle
    // one five.
    if (col > 1) bulbs.push_back({row, col - 1});
    if (col < size) bulbs.push_back({row, col + 1});
    if (row > 1) bulbs.push_back({row - 1, col});
    if (row < size) bulbs.push_back({row + 1, col});
    return bulbs;
}

std::vector<LightsPanel::Bulb> LightsPanel::all() {
    std::vector<Bulb> bulbs;
    for (int row = 1; row <= size; ++row) {
        for (int col = 1; col <= size; ++col) bulbs.push_back({row, col});
    }
    return bulbs;
}

bool LightsPanel::isLit(Bulb bulb) const {
    const auto found = conferenceLights.find(key(bulb));
    return found != conferenceLights.end() && found->second == 1;
}

bool LightsPanel::isDark() const {
    // An empty map also counts as dark, so hasSaved is what tells a panel never built from a
    // solved one.
    return std::ranges::none_of(conferenceLights, [](const auto& entry) { return entry.second == 1; });
}

void LightsPanel::flip(Bulb pressed) {
    for (const Bulb bulb : reach(pressed)) set(bulb, !isLit(bulb));
}

void LightsPanel::lightStartBoard() {
    for (const Bulb bulb : all()) set(bulb, false);
    // The three presses share no bulb, so they light 5 + 5 + 3 = 13. Flipping twice cancels out,
    // so the same presses in any order darken the panel.
    for (const Bulb press : {Bulb{4, 3}, {2, 4}, {1, 1}}) flip(press);
}

}
