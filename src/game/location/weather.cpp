/*
 * Rain to see and a storm to hear are separate, so a scene that wants both calls both.
 */
#include "game/location/weather.h"

#include "game/ui/scene.h"

namespace nightfolio {

void addRain(Scene& scene) {
    scene.add<RainEffect>()->show();
}

void startStorm(Scene& scene, ThunderOptions thunder) {
    scene.game.stage.playAmbience("assets/sounds/game/particle/rain.mp3");
    scene.add<ThunderEffect>(scene.game.stage, scene.game.random, thunder)->show();
}

}
