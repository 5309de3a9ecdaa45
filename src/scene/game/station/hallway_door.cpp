/*
 * Shows an office door with a thermostat beside it, and sends the man inside away once the heat is
 * up. Two events drive this: the thermostat scene triggers the first, and leave() triggers the
 * second after his captions.
 */
#include "game/ui/ui.h"
#include "scene/game/station/station.h"

namespace nightfolio {
namespace {

using namespace station;

/// Zevedo's door, with the thermostat that he cannot unlock beside it.
class StationHallwayDoor final : public LocationScene {
    using LocationScene::LocationScene;

    void onCreate() override {
        addBackground("assets/images/game/station/hallway/door/background.jpg");
        const bool isHot = game.events.isTriggered(heatEvent);
        // A small copy of the thermostat's slider, moved by 4 to match the heat.
        addPicture(sliderFile, {isHot ? 499.0 : 495.0, 178, 6, 4});
        addRegion({196, 58, 170, 262}, goWithSound(game.stage.doorSound, "game.station.office"));
        addRegion({432, 128, 84, 72}, go("game.station.hallway_thermostat"));
        addBackButton("game.station.hallway");
    }

    void onEnter() override {
        // Plays while the heat is on and he has not left. The second event stays unset until the
        // callback, so it is what ends the repeats.
        if (!game.events.isTriggered(heatEvent) || game.events.isTriggered(zevedoLeftEvent)) return;
        game.hud.showCaptionChain(
            {.chain = {zevedoSays("Who turned the heat up? It's an oven in there, and I'm the roast."),
                       zevedoSays("I can't stand it. I'm going out for a drink, and some air.")},
             .filterTouch = true,
             .callback = [this] { leave(); }});
    }

    void leave() {
        // Recorded before the fade, not in onComplete, so he still counts as gone if the player
        // walks off halfway.
        game.events.trigger(zevedoLeftEvent);
        // The fade ends with the scene, and so does the remark after it.
        fadeOutIn({.fadeOutTime = 1500, .fadeInDelay = 1000, .fadeInTime = 2000, .onComplete = [this] {
                       game.hud.showCaption("Great, now I can really find out what the police knows");
                   }});
    }
};

const RegisterScene<StationHallwayDoor> registered{"scene.game.station.hallway_door"};

}
}
