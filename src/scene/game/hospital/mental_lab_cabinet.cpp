/*
 * Shows the bottles the player isn't carrying and moves them between shelf and inventory. A tap
 * takes a bottle off the shelf if canPickUpBottle allows it, and an inventory drop that
 * findMedicine recognises puts it back. Both creation and drops go through addBottle, so a
 * returned bottle regains its old place and its tap handler.
 */
#include <algorithm>

#include "scene/game/hospital/ward_scene.h"

namespace nightfolio {
namespace {

/// The dispensary's cabinet: eleven bottles, and the detox chart pinned inside its door.
class MentalLabCabinet final : public WardScene {
    using WardScene::WardScene;

    static constexpr const char* folder = "assets/images/game/hospital/mental/lab/cabinet/";
    static constexpr size_t carryLimit = 4;

    void onCreate() override {
        addBackground(std::string(folder) + "background.jpg");
        addCaptions(
            {{{56, 40, 124, 262},
              "A detox protocol, pinned inside the door. Somebody with neat handwriting ticked four bottles."}});
        for (const Medicine& medicine : medicines) {
            if (!game.inventory.hasItem(medicine.item)) addBottle(medicine);
        }
        addBackButton(doorBack("game.hospital.mental_lab_entrance"));
    }

    void onWillEnter() override {
        WardScene::onWillEnter();
        loadSound("bottle_drop", "assets/sounds/game/hospital/glass_handling1.mp3");
    }

    void triggerEvent(const SceneEvent& event) override {
        if (event.type != SceneEvent::Type::inventoryDrop) return;
        const Medicine* medicine = findMedicine(event.name);
        if (!medicine) return;
        addBottle(*medicine);
        playSound("bottle_drop");
    }

    void addBottle(const Medicine& medicine) {
        // The place on the shelf comes from the address, so the argument must be an element of
        // medicines itself; a copy would give a meaningless index.
        const auto index = static_cast<size_t>(&medicine - medicines.data());
        const auto bottle = addPicture(std::string(folder) + medicine.file, bottleBox(index));
        bottle->onTap([this, bottle, item = std::string(medicine.item)] {
            if (!canPickUpBottle()) return;
            bottle.remove();
            game.inventory.openAndPickUp(item);
        });
    }

    // Refusals are spoken here, so the tap handler only has to stop. Being cured is tested first
    // and wins over full hands.
    bool canPickUpBottle() {
        if (isCured()) {
            say("I won't be needing any of this anymore")();
            return false;
        }
        const auto items = game.inventory.getItems();
        // With three medicines held a fourth may still be taken; with four the tap is refused.
        if (std::ranges::count_if(items, isMedicine) >= static_cast<long>(carryLimit)) {
            say("I can't carry any more, I only have two hands!")();
            return false;
        }
        return true;
    }

public:
    /// Four on the top shelf, four on the middle one, three on the bottom one.
    static Box bottleBox(size_t index) {
        constexpr double left = 214, pitch = 76, width = 56, height = 72;
        constexpr double shelves[] = {58, 142, 226};
        // Index 5 gives shelf 1, place 1, so x is 290 and y is 142. Index 9 falls to shelf 2,
        // place 1.
        const size_t shelf = index < 8 ? index / 4 : 2;
        const size_t place = index < 8 ? index % 4 : index - 8;
        // Half a pitch, 38, centres the row of three under the rows of four: it spans 252 to 460
        // below 214 to 498.
        const double indent = shelf == 2 ? pitch / 2 : 0;
        return {left + indent + pitch * static_cast<double>(place), shelves[shelf], width, height};
    }
};

const RegisterScene<MentalLabCabinet> registered{"scene.game.hospital.mental_lab_cabinet"};

}
}
