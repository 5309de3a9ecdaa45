#pragma once

#include "game/location/location_scene.h"

namespace nightfolio {

/// A passing word from Dov, as he leads the detective through the building.
inline CaptionOptions dovSays(std::string text) {
    return {.text = std::move(text), .who = "ray", .time = LocationScene::usualCaptionTime};
}

}
