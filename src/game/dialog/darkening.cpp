/*
 * Covers the scene with a black rectangle that fades in to 0.8 over a second.
 */
#include "game/dialog/darkening.h"

#include "game/ui/scene.h"

namespace nightfolio {

Ref<Rect> darkenScene(Scene& scene, const std::vector<Ref<DisplayObject>>& litObjects, Action onDark) {
    constexpr double darkness = 0.8;
    constexpr double darkeningTime = 1000;

    const Ref<Rect> darkening = scene.add<Rect>(scene.game.device.screen, black);
    darkening->alpha = 0;
    darkening->tweenTo({.alpha = darkness, .time = darkeningTime, .onComplete = std::move(onDark)});
    for (const auto& object : litObjects) {
        // Raised above the rectangle, which was added last; the last object listed ends topmost.
        if (object) object->toFront();
    }
    return darkening;
}

}
