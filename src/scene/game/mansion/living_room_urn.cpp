/*
 * Shows the urn close up, offers the battery lying in it as an item to take and leads back to the
 * living room.
 */
#include "game/location/location_scene.h"

namespace nightfolio {
namespace {

/// The urn by the window, which holds no ashes.
class LivingRoomUrn final : public LocationScene {
    using LocationScene::LocationScene;

    void onCreate() override {
        addBackground("assets/images/game/mansion/living_room/urn/urn_zoom.jpg");
        addItem("Mansion.Battery", "assets/images/game/mansion/living_room/urn/batteries.png", {240, 128, 92, 68});
        addBackButton("game.mansion.living_room");
    }
};

const RegisterScene<LivingRoomUrn> registered{"scene.game.mansion.living_room_urn"};

}
}
