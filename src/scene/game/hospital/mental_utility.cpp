/*
 * Lets the player collect two things, the clothing and the syringe, each shown only until it has
 * been picked up. Their handles are members because the tap handlers remove the pictures through
 * them.
 */
#include "scene/game/hospital/ward_scene.h"

namespace nightfolio {
namespace {

/// The orderlies' utility room: laundry, a sink and whatever was left lying about.
class MentalUtility final : public WardScene {
    using WardScene::WardScene;

    void onCreate() override {
        const std::string folder = "assets/images/game/hospital/mental/utility/";
        addBackground(folder + "background.jpg");
        addPicture(folder + "tube.png", {45, 20, 480, 60});
        // Asks about having been picked up, where the cabinet asks hasItem and lets its bottles
        // return to the shelf.
        if (!game.inventory.hasPickedUpItem("Hospital.Clothing")) {
            _clothing = addPicture(folder + "clothing.png", {92, 160, 132, 110}, [this] {
                _clothing->removeSelf();
                game.inventory.pickUp("Hospital.Clothing");
            });
        }
        if (!game.inventory.hasPickedUpItem("Injection")) {
            _syringe = addPicture(folder + "syringe.png", {322, 194, 100, 52}, [this] {
                // A further tap that arrives after the pickup must not add a second syringe.
                if (game.inventory.hasPickedUpItem("Injection")) return;
                _syringe->removeSelf();
                game.inventory.openAndPickUp("Injection");
            });
        }
        addBackButton(doorBack("game.hospital.mental_hallway_left"));
    }

    Ref<Picture> _clothing;
    Ref<Picture> _syringe;
};

const RegisterScene<MentalUtility> registered{"scene.game.hospital.mental_utility"};

}
}
