#include "game/location/location_scene.h"

namespace nightfolio {
namespace {

/// The service hallway behind the lobby, where Dov leads the way to the staff stairs.
class ConferenceStairsDown final : public LocationScene {
    using LocationScene::LocationScene;

    void onCreate() override {
        addBackground("assets/images/game/conference/stairs_down/background.jpg");
        addRegion({250, 110, 80, 140}, walk("game.conference.stairs"));
        addBackButton("game.conference.front");
    }

    void onEnter() override {
        game.hud.showCaption({.text = "This way, Divavo. Keep up, I'm not paying you to stroll.", .who = "ray"});
    }
};

const RegisterScene<ConferenceStairsDown> registered{"scene.game.conference.stairs_down"};

}
}
