/*
 * Builds the hall with its ways to the neighbouring scenes and a carpet that hides a screwdriver.
 * The carpet's state lives in an event, so a rebuilt scene shows it as it was left. The folded
 * picture is always added and merely shown or hidden, while the region that folds it exists only
 * as long as the carpet lies flat.
 */
#include "game/location/location_scene.h"

namespace nightfolio {
namespace {

const std::string folder = "assets/images/game/mansion/stairs/";
constexpr const char* carpetFolded = "mansion.carpet_folded";

/// The hall at the foot of the stairs: the dining room to the left, the living room to the right.
class MansionStairs final : public LocationScene {
    using LocationScene::LocationScene;

    void onCreate() override {
        const bool isFolded = game.events.isTriggered(carpetFolded);
        addBackground(folder + "stairs.jpg");
        loadSound("stairs_up", "assets/sounds/game/mansion/stairs_up.mp3");
        _foldedCarpet = addPicture(folder + "folded_carpet.png", {330, 250, 112, 80});
        _foldedCarpet->isVisible = isFolded;

        addRegion({52, 76, 92, 176}, go("game.mansion.dining"));
        addRegion({212, 72, 146, 150}, [this] {
            playSound("stairs_up");
            game.flow.gotoGameScene("game.mansion.stairs_door", Effect::fade, 3000);
        });
        addRegion({110, 214, 74, 66}, go("game.mansion.stairs_table"));
        addRegion({426, 76, 92, 150}, go("game.mansion.living_room"));
        addCaptions({
            {{186, 256, 208, 70}, "A Turkish carpet, or a very good copy. With Dov, it's hard to say which."},
            {{228, 20, 114, 48}, "Crystal chandeliers. They look expensive, and they hold nothing of interest."},
        });
        if (!isFolded) {
            addRegion({384, 278, 54, 50}, [this] {
                // The region stays after the first tap, and this check turns later taps into
                // nothing.
                if (!game.events.trigger(carpetFolded)) return;
                _foldedCarpet->isVisible = true;
                // The item is added further down, but the member is read at the tap, when it has
                // been set. It can be empty, hence the test here and below.
                if (_screwdriver) _screwdriver->isVisible = true;
            });
        }
        _screwdriver = addItem("Screwdriver", folder + "screwdriver.png", {370, 294, 62, 32});
        if (_screwdriver) _screwdriver->isVisible = isFolded;
        addBackButton("game.mansion.entrance");
    }

    Ref<Picture> _foldedCarpet;
    Ref<Picture> _screwdriver;
};

const RegisterScene<MansionStairs> registered{"scene.game.mansion.stairs"};

}
}
