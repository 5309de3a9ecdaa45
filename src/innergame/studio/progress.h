#pragma once

#include "game/state/fields.h"

namespace nightfolio::innergame {

/// Those who have something to say in the market town, the guards and the fortune teller apart.
inline constexpr std::array chatterers{"merchant1",    "merchant2",      "merchant3",     "merchant4",
                                       "merchant5",    "merchant6",      "priestMessage", "malepeasant6",
                                       "malepeasant7", "femalepeasant1", "pinkGirl"};

struct StudioLevel {
    bool studioCastleTown = false;
    /// 1 for each of the chatterers who has been heard out.
    std::map<std::string, int> listChatter;
    bool musicianPuzzle = false;
    bool musicianHasTalked = false;
    bool witchHasTalked = false;

    bool hasHeard(const std::string& name) const { return listChatter.contains(name) && listChatter.at(name) == 1; }

    void fields(Fields& field) {
        field.within("innergame", [this](Fields& inner) {
            inner("studioCastleTown", studioCastleTown);
            inner("listChatter", listChatter, 0, 1);
            inner("musicianPuzzle", musicianPuzzle);
            inner("musicianHasTalked", musicianHasTalked);
            inner("witchHasTalked", witchHasTalked);
        });
    }
};

}
