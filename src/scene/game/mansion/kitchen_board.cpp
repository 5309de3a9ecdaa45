/*
 * Using the lamp on the hole swaps the board's picture for the violet one on the spot. The
 * discarded lamp is the lasting record, read here and in the kitchen, so both come up lit from
 * then on.
 */
#include "game/location/location_scene.h"

namespace nightfolio {
namespace {

const std::string folder = "assets/images/game/mansion/kitchen/board/";

/// The board on the kitchen wall, and the hole beside it that the lamp fits.
class MansionKitchenBoard final : public LocationScene {
    using LocationScene::LocationScene;

    void onCreate() override {
        if (game.inventory.hasDiscardedItem("Mansion.Lamp")) {
            addBackground(folder + "board_uv.jpg");
        } else {
            // The picture and the hole are kept in members because the handler has to remove them
            // later.
            _board = addBackground(folder + "board.jpg");
            addRegion({120, 50, 300, 250}, say("Blood stains, not from cooking. And faint writing, hard to see."));
            // The hole starts at x 446, to the right of the stains' region, which ends at 420.
            _hole = addRegion({446, 146, 22, 22}, withItem({.item = "Mansion.Lamp",
                                                            .onUse =
                                                                [this] {
                                                                    _board.remove();
                                                                    // With the hole gone, the lamp can't be asked for a
                                                                    // second time during this visit.
                                                                    _hole.remove();
                                                                    addBackground(folder + "board_uv.jpg");
                                                                    // Without this, the next creation would show the
                                                                    // dark board and the hole again.
                                                                    game.inventory.discard("Mansion.Lamp");
                                                                },
                                                            .onWrongItem = say("I can't use this here"),
                                                            .onNoItem = say("What a strange looking hole.")}));
        }
        addBackButton("game.mansion.kitchen");
    }

    Ref<Picture> _board;
    Ref<Rect> _hole;
};

const RegisterScene<MansionKitchenBoard> registered{"scene.game.mansion.kitchen_board"};

}
}
