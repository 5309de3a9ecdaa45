#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/state/fields.h"

namespace nightfolio {

/// The 25 bulbs that hold the hallway's power: a press flips a bulb and the four beside it. Dark is solved.
struct LightsPanel {
    static constexpr int size = 5;
    static constexpr int mostMoves = 1'000'000;

    struct Bulb {
        int row;
        int col;
        auto operator<=>(const Bulb&) const = default;
    };

    /// By "row,col", from 1; a missing bulb is dark, and an empty map is a panel never built.
    std::map<std::string, int> conferenceLights;
    /// Every press on the panel, never lowered.
    int conferenceLightsMoves = 0;

    void fields(Fields& field);

    static std::string key(Bulb bulb);
    /// The pressed bulb and its neighbours on the panel.
    static std::vector<Bulb> reach(Bulb pressed);
    static std::vector<Bulb> all();

    bool isLit(Bulb bulb) const;
    void set(Bulb bulb, bool isLit) { conferenceLights[key(bulb)] = isLit ? 1 : 0; }
    bool isDark() const;
    bool hasSaved() const { return !conferenceLights.empty(); }
    /// The start board: three presses away from dark, and built on a dark panel.
    void lightStartBoard();
    void flip(Bulb pressed);
};

}
