/*
 * Names the conference level's music and picture folder, and puts its one flag in the "innergame"
 * group that DevoveLevel's flags also use.
 */
#pragma once

#include "game/state/fields.h"

namespace nightfolio::innergame {

constexpr const char* conferenceMusic = "assets/music/innergame/TheSnowQueen.mp3";
inline const std::string conferenceFolder = "assets/images/innergame/conference/";

struct ConferenceLevel {
    /// The tomb has fallen.
    bool tombRaiser = false;

    void fields(Fields& field) {
        field.within("innergame", [this](Fields& inner) { inner("tombRaiser", tombRaiser); });
    }
};

}
