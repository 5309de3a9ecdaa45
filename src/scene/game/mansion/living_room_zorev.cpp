/*
 * Shows Zorev's picture across the whole canvas with one spoken line, then records the event and
 * returns to the living room.
 */
#include "game/location/location_scene.h"

namespace nightfolio {
namespace {

/// Zorev, rubbing her knuckles. Nobody ever sees her coming.
class LivingRoomZorev final : public LocationScene {
    using LocationScene::LocationScene;

    bool showsHud() const override { return false; }

    void onCreate() override { addPicture("assets/images/game/mansion/living_room/zorev.png", Device::canvas); }

    void onEnter() override {
        game.hud.showCaption({.text = "Right here, Doctor. You never did see me coming, did you? Nobody ever does.",
                              .who = "zorev",
                              .filterTouch = true,
                              .callback = [this] {
                                  // The event must not depend on the stage check below: it counts
                                  // as soon as the line is done, even if the scene is no longer
                                  // showing.
                                  game.events.trigger("mansion.end.zorev_intro");
                                  if (isOnStage()) game.flow.gotoGameScene("game.mansion.living_room");
                              }});
    }
};

const RegisterScene<LivingRoomZorev> registered{"scene.game.mansion.living_room_zorev"};

}
}
