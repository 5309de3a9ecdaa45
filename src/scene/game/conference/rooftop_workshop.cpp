/*
 * Shows the workshop, where most of what can be tapped just gives a caption, and lets the player
 * finish the clamp with the bar from the storage room. The inventory alone decides whether the
 * clamp is still lying here, so the scene keeps no event of its own.
 */
#include "scene/game/conference/roof.h"

namespace nightfolio {
namespace {

const std::string folder = "assets/images/game/conference/rooftop/";

/// The roof's workshop, where nothing has been mended for years, and the clamp.
class RooftopWorkshop final : public RoofScene {
    using RoofScene::RoofScene;

    void onCreate() override {
        addBackground(folder + "workshop.jpg");
        const std::string rusty = "Rusty tools. Nobody has fixed anything up here in years.";
        addCaptions({
            {{60, 40, 90, 100}, rusty},
            {{150, 40, 80, 90}, rusty},
            {{405, 190, 70, 50}, rusty},
            {{45, 150, 70, 60}, rusty},
            {{232, 50, 150, 110}, "An old machine. It stopped working before I stopped believing in Santa."},
            {{250, 236, 90, 50}, "An empty tool box. Whoever had the tools took them along."},
            {{350, 262, 124, 68}, "Empty boxes."},
            {{88, 250, 60, 80}, "A container. I don't need it right now."},
            {{470, 40, 55, 170}, "A cabinet full of rusty nails."},
        });
        // With the clamp taken there is nothing left to build but the way back, which this early
        // return still has to add.
        if (game.inventory.hasPickedUpItem("Clamp")) return addBackButton("game.conference.rooftop_workshop_door");
        const auto clamp = addPicture(folder + "clamp.png", {170, 180, 76, 60});
        // The bar is spent and the finished clamp goes to the player as one item. Removing the
        // picture first leaves nothing to tap a second time.
        clamp->onTap(withItem({.item = "ClampPart",
                               .onUse =
                                   [this, clamp] {
                                       clamp.remove();
                                       game.inventory.discard("ClampPart");
                                       game.inventory.openAndPickUp("Clamp");
                                   },
                               .onWrongItem = say("This is not going to help."),
                               .onNoItem = say("This clamp is useless without its leverage bar.")}));
        addBackButton("game.conference.rooftop_workshop_door");
    }
};

const RegisterScene<RooftopWorkshop> registered{"scene.game.conference.rooftop_workshop"};

}
}
