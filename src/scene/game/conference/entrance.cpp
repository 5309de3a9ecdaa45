/*
 * Serves as a plain lobby with a way back or, while conference.follow_ray is set, plays two lines
 * of dialogue and moves on to the roof.
 */
#include "game/location/location_scene.h"

namespace nightfolio {
namespace {

/// The centre's glass lobby, which Dov crosses on his way up to the roof.
class ConferenceEntrance final : public LocationScene {
    using LocationScene::LocationScene;

    void onCreate() override {
        addBackground("assets/images/game/conference/entrance/background.jpg");
        addBackButton("game.conference.front");
    }

    void onEnter() override {
        if (!game.state.isSet("conference.follow_ray")) return;
        game.hud.showCaptionChain(
            {.chain = {{.text = "Let's get away from these lunatics before one of them asks about my divorce.",
                        .who = "ray"},
                       {.text = "The roof. Nobody will bother us up there, and the cameras can't follow.",
                        .who = "ray"}},
             .filterTouch = true,
             .callback = [this] {
                 // The back button is another way out of the lobby, so the chain may end after he
                 // has left; without the check he would be pulled up to the roof from elsewhere.
                 if (isOnStage()) game.flow.gotoGameScene("game.conference.rooftop_main", Effect::fade, 4000);
             }});
    }
};

const RegisterScene<ConferenceEntrance> registered{"scene.game.conference.entrance"};

}
}
