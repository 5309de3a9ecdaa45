/*
 * Plays a short taxi animation and then opens the scene of the chosen place. The end of the tween
 * drives the change of scene, so the ride needs no tap.
 */
#include "game/flow.h"
#include "game/maps/maps.h"
#include "game/ui/scene.h"
#include "game/ui/ui.h"
#include "lib/fontbox/text_box.h"

namespace nightfolio {
namespace {

/// The taxi ride to the place that was picked on the phone's map.
class Travel final : public Scene {
    using Scene::Scene;

    void onCreate() override {
        addBackground("assets/images/cellphone/maps/travel/background.jpg");
        _taxi = addPicture("assets/images/cellphone/maps/travel/taxi.png", {170, 160, 169, 51});
        addToScene(game.ui.newTextBox({"Dead", "TRAVELING", 225, 214, 500, 550, 20, white}));
    }

    void onEnter() override {
        game.hud.hide();
        game.stage.play(game.stage.carPassSound);
        // The delay comes before the movement, so arrive runs 500 + 4000 = 4500 after this call.
        timeline.tween(_taxi, {.x = 332, .time = 4000, .delay = 500, .onComplete = [this] { arrive(); }});
    }

    void arrive() {
        // The destination is looked up only at the end of the ride, so it must stay set until
        // then.
        const Place* place = game.maps.getTravelPlace();
        require(place != nullptr, "A taxi ride needs a destination");
        game.flow.gotoGameScene(place->sceneName);
    }

    Ref<Picture> _taxi;
};

const RegisterScene<Travel> registered{"scene.game.travel"};

}
}
