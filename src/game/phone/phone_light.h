#pragma once

#include "game/types.h"

namespace nightfolio {

/// A ringing phone's light, on the tab or wherever the phone lies, goes on and off at this pace.
inline constexpr double phoneLightBlinkTime = 800;

/// Blinks on the light's own timeline, so that the blinking goes with the light.
inline void blinkPhoneLight(const Ref<DisplayObject>& light) {
    light->timeline().every(phoneLightBlinkTime, [light] { light->isVisible = !light->isVisible; });
}

}
