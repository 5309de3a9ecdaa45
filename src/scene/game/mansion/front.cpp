/*
 * Sets up the mist and the captions, closes off fast travel with a remark, and leaves the door as
 * the way on. On entry the detective states his resolve, which an event keeps from being repeated.
 */
#include "game/location/location_scene.h"
#include "game/maps/maps.h"
#include "game/particles/particles.h"

namespace nightfolio {
namespace {

constexpr const char* resolveShown = "mansion.get_even";

/// Dov's house in the mist. The taxi has gone; the only way on is the front door.
class MansionFront final : public LocationScene {
    using LocationScene::LocationScene;

    void onCreate() override {
        addBackground("assets/images/game/mansion/front/background.jpg");
        // Called on each creation of the scene, so the block is in place however the player got
        // here.
        game.maps.stopFastTravel("I should stay here and end this.");
        game.particles.play("mansion_mist", *sceneLayer, {290, 320});
        addCaptions({
            {{150, 26, 270, 84},
             "Towers, gargoyles and a moon to match. It looks like it was taken straight out of a "
             "video game."},
            {{166, 118, 48, 62}, "These windows are closed."},
            {{356, 118, 48, 62}, "These windows are closed."},
            {{56, 214, 96, 66}, "Trimmed to the leaf. He surely pays his gardeners more than his programmers."},
            {{418, 214, 96, 66}, "Trimmed to the leaf. He surely pays his gardeners more than his programmers."},
        });
        addRegion({258, 176, 54, 90}, walk("game.mansion.entrance", 2400));
    }

    void onEnter() override {
        if (game.events.isTriggered(resolveShown)) return;
        // The event is set by the caption's callback and not when the caption appears, so a remark
        // that was cut short is shown again on the next entry.
        game.hud.showCaption({.text = "Time to get even. Whoever you are, I'm coming for you.",
                              .callback = [this] { game.events.trigger(resolveShown); }});
    }
};

const RegisterScene<MansionFront> registered{"scene.game.mansion.front"};

}
}
