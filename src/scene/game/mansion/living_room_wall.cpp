/*
 * Gives each of the three plants a caption and hides a chess piece by the third one until it has
 * been picked up. The inventory is the only memory of that: once it knows the piece, a newly built
 * scene leaves out both picture and region.
 */
#include "game/location/location_scene.h"

namespace nightfolio {
namespace {

/// The three plants on the wall shelf. The last vase holds more than soil.
class LivingRoomWall final : public LocationScene {
    using LocationScene::LocationScene;

    void onCreate() override {
        addBackground("assets/images/game/mansion/living_room/wall/background.jpg");
        addCaptions({
            {{70, 40, 130, 260}, "Just a fancy plant in a fancy vase."},
            {{210, 40, 130, 260}, "Another fancy plant, in another fancy vase."},
            {{350, 40, 130, 260}, "A fancy plant in a fancy vase. Somebody has been digging in the soil."},
        });
        if (!game.inventory.hasPickedUpItem("Mansion.Piece1")) {
            const auto queen =
                addPicture("assets/images/game/mansion/living_room/wall/big_white_queen.png", {413, 196, 5, 12});
            // A finger is wider than the piece.
            const auto region = addRegion({404, 187, 24, 30}, {});
            // The action is attached after the region exists because it has to remove that region
            // too. Both go before the pickup, so the emptied spot cannot be tapped again.
            region->onTap([this, queen, region] {
                queen.remove();
                region.remove();
                game.inventory.openAndPickUp("Mansion.Piece1");
            });
        }
        addBackButton("game.mansion.living_room");
    }
};

const RegisterScene<LivingRoomWall> registered{"scene.game.mansion.living_room_wall"};

}
}
