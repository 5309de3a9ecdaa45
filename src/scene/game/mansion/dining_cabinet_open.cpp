/*
 * The lamp can be taken only by using the battery on it, which trades one item for the other. The
 * inventory's record of picked up items is the only memory of this, and the drawer is rebuilt from
 * it.
 */
#include "game/location/location_scene.h"

namespace nightfolio {
namespace {

const std::string folder = "assets/images/game/mansion/dining/cabinet/";

/// The open drawer: a lamp with an empty battery slot, and Dov's calculator.
class MansionDiningCabinetOpen final : public LocationScene {
    using LocationScene::LocationScene;

    void onCreate() override {
        addBackground(folder + "open_drawer.jpg");
        // These boxes leave x 222 to 352 clear between y 150 and 234, where the lamp lies.
        addCaptions({
            {{112, 150, 96, 82}, "Nothing of interest here."},
            {{112, 240, 150, 62}, "Nothing of interest here."},
            {{370, 150, 100, 120},
             "A calculator. Dov must have used it to work out how much he was stealing from his business "
             "partners."},
        });
        // Once taken, the lamp stays out of the drawer on later visits, even after it has been
        // used up elsewhere.
        if (!game.inventory.hasPickedUpItem("Mansion.Lamp")) {
            const auto lamp = addPicture(folder + "purple_lamp.png", {222, 150, 130, 84});
            lamp->onTap(withItem({.item = "Mansion.Battery",
                                  .onUse =
                                      [this, lamp] {
                                          // The handler holds its own reference to the picture, so
                                          // it can still remove it after onCreate() has returned.
                                          lamp.remove();
                                          game.inventory.discard("Mansion.Battery");
                                          game.inventory.openAndPickUp("Mansion.Lamp");
                                      },
                                  .onWrongItem = say("This is not going to help."),
                                  .onNoItem = say("I can't use this without any batteries")}));
        }
        addBackButton("game.mansion.dining");
    }
};

const RegisterScene<MansionDiningCabinetOpen> registered{"scene.game.mansion.dining_cabinet_open"};

}
}
