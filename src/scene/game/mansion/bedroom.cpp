/*
 * Most spots here only give a caption; the body and the letter lead to closer scenes, which both
 * come back here.
 */
#include "game/location/location_scene.h"

namespace nightfolio {
namespace {

/// Dov's bedroom, and Dov.
class MansionBedroom final : public LocationScene {
    using LocationScene::LocationScene;

    void onCreate() override {
        addBackground("assets/images/game/mansion/bedroom/background.jpg");
        addCaptions({
            {{54, 128, 112, 124}, "The fireplace is cold. Nobody has lit it in a while."},
            {{336, 118, 142, 92}, "The bed is perfectly made. Nobody has slept in it lately."},
            {{196, 60, 92, 110}, "Nothing out of the ordinary. For a man who had everything, he kept very little."},
            {{290, 174, 48, 46}, "Yeah, it was one of his alright."},
        });
        // This box spans x 240 to 420 and the letter's spans 168 to 232, so the two don't compete
        // for a tap.
        addRegion({240, 222, 180, 74}, go("game.mansion.bedroom_ray"));
        addRegion({168, 272, 64, 50}, go("game.mansion.bedroom_letter"));
        addBackButton("game.mansion.stairs_door");
    }
};

const RegisterScene<MansionBedroom> registered{"scene.game.mansion.bedroom"};

}
}
