/*
 * Shows Voridu's two lines over a full picture, with the HUD hidden, and returns to the living
 * room when the chain is through. The end of the chain is also recorded as an event.
 */
#include "game/location/location_scene.h"

namespace nightfolio {
namespace {

/// Voridu, disarmed, still sure of himself as the sirens come up the drive.
class LivingRoomVoriduBeforePolice final : public LocationScene {
    using LocationScene::LocationScene;

    bool showsHud() const override { return false; }

    void onCreate() override { addBackground("assets/images/game/mansion/living_room/voridu_dialog.jpg"); }

    void onEnter() override {
        game.hud.showCaptionChain(
            {.chain = {{.text = "Listen, George. Sirens. Now ask yourself whom they will believe.", .who = "voridu"},
                       {.text = "A respected psychiatrist, held at gunpoint in his brother's house? Or a proven "
                                "psychotic who talks to a dead girl?",
                        .who = "voridu"}},
             .filterTouch = true,
             .callback = [this] {
                 // The event comes before the stage check, so it is recorded even if the scene has
                 // already left; only the change of scene depends on still being here.
                 game.events.trigger("mansion.end.voridu_before_police");
                 if (isOnStage()) game.flow.gotoGameScene("game.mansion.living_room");
             }});
    }
};

const RegisterScene<LivingRoomVoriduBeforePolice> registered{"scene.game.mansion.living_room_voridu_before_police"};

}
}
