/*
 * The room's look is worked out from progress made in its two closer scenes, the microwave and the
 * board, each time it is created. It changes no progress itself.
 */
#include "game/location/location_scene.h"

namespace nightfolio {
namespace {

const std::string folder = "assets/images/game/mansion/kitchen/";

/// The kitchen behind the dining room. Once the lamp is in the board, it stays lit violet.
class MansionKitchen final : public LocationScene {
    using LocationScene::LocationScene;

    void onCreate() override {
        // The board discards the lamp when it is fitted, so a discarded lamp means a lit kitchen
        // and no separate event is needed.
        const bool isLit = game.inventory.hasDiscardedItem("Mansion.Lamp");
        addBackground(folder + (isLit ? "kitchen_uv.jpg" : "background.jpg"));
        // Added after the background, so the open door shows in either light. The patch lies
        // within the microwave's region, x 264 to 316 and y 160 to 202.
        if (game.events.isTriggered("mansion.micro_open")) {
            addPicture(folder + "open_micro_zoomout.jpg", {276, 177, 29, 17});
        }
        addCaptions({
            {{150, 298, 260, 40}, "The floor is clean and shiny. Somebody mops here more often than anybody cooks."},
            {{56, 150, 80, 110}, "The oven is cold. It hasn't been used in a while."},
            {{318, 212, 112, 44}, "The drawers are full of silverware. Real silver, of course."},
            {{56, 40, 84, 84}, "Ordinary dishes. Even Dov couldn't find a way to show off with a soup plate."},
            {{356, 60, 92, 84}, "It looks calm outside. Too calm."},
            {{364, 158, 70, 44}, "The sink is dry. It hasn't been used lately."},
            {{184, 246, 150, 48}, "There's nothing of interest on the table."},
            {{440, 140, 60, 74},
             "Some basic cooking ingredients. Salt, flour, and a bottle of oil nobody ever opened."},
        });
        // Neither this region nor the board's overlaps a caption box, so a tap there leads to just
        // one thing.
        addRegion({264, 160, 52, 42}, go("game.mansion.kitchen_microwave"));
        addRegion({154, 60, 88, 96}, go("game.mansion.kitchen_board"));
        addBackButton("game.mansion.dining");
    }
};

const RegisterScene<MansionKitchen> registered{"scene.game.mansion.kitchen"};

}
}
