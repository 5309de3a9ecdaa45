/*
 * Shows the microwave in one of two states, chosen by the event "mansion.micro_open", which the
 * keypad scene triggers when its code is accepted. Without the event, a region leads to that
 * keypad and a caption answers a touch on the door; with it, Mansion.Piece3 is offered instead.
 */
#include "game/location/location_scene.h"

namespace nightfolio {
namespace {

const std::string folder = "assets/images/game/mansion/kitchen/microwave/";

/// The microwave on the counter, which opens to a code and not to a hand.
class MansionKitchenMicrowave final : public LocationScene {
    using LocationScene::LocationScene;

    void onCreate() override {
        if (game.events.isTriggered("mansion.micro_open")) {
            addBackground(folder + "open_microwave.jpg");
            addItem("Mansion.Piece3", folder + "blackhorse_microwave.png", {228, 150, 60, 96});
        } else {
            addBackground(folder + "closed_microwave.jpg");
            addRegion({376, 96, 92, 196}, go("game.mansion.kitchen_microwave_pad"));
            addCaptions({{{96, 88, 262, 200}, "Weird, the microwave doesn't open."}});
        }
        addBackButton("game.mansion.kitchen");
    }
};

const RegisterScene<MansionKitchenMicrowave> registered{"scene.game.mansion.kitchen_microwave"};

}
}
