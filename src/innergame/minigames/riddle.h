#pragma once

#include "game/hud.h"

namespace nightfolio::innergame {

/// The half of the fortune teller's riddle that names the signs of the statue's rings, from the outermost in.
inline std::vector<CaptionOptions> ringVerses() {
    return {
        {"Let DEATH stand highest, as he stands above us all,"},
        {"and under him the WORLD, that waits to hear his call."},
        {"Within the world a LIGHT, too stubborn to depart,"},
        {"and JUSTICE at the core shall wake the golden heart."},
    };
}

}
