/*
 * Gathers the names of events, a puzzle and image files for the station's scenes, so that the one
 * that triggers an event and the one that checks it share a spelling.
 */
#pragma once

#include "game/location/location_scene.h"

namespace nightfolio::station {

inline constexpr const char* thermostatPuzzle = "station.thermostat";
inline constexpr const char* heatEvent = "station.thermostat.heat";
inline constexpr const char* zevedoLeftEvent = "station.zevedo_left";
inline constexpr const char* zevedoHeardEvent = "dialogs.zevedo.station.done";

inline const std::string thermostatFolder = "assets/images/game/station/hallway/thermostat/";
/* Must stay below thermostatFolder, from which it is built. */
inline const std::string sliderFile = thermostatFolder + "buttons/system_button.png";

inline CaptionOptions zevedoSays(std::string text) {
    return {.text = std::move(text), .who = "zevedo"};
}

}
