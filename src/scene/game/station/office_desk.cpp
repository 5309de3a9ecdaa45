/*
 * Lays out the desk from a distance, with captions for what lies on it, a region that leads closer
 * and a small spot that unlocks an achievement. Whether the badge is drawn is decided from the
 * inventory while the scene is built. The badge has no touch action here; it is picked up in the
 * closer view.
 */
#include "game/achievements/achievements.h"
#include "game/location/location_scene.h"

namespace nightfolio {
namespace {

const std::string folder = "assets/images/game/station/office/desk/";

/// Zevedo's desk, with Zevedo out of the way.
class StationDesk final : public LocationScene {
    using LocationScene::LocationScene;

    void onCreate() override {
        addBackground(folder + "background.jpg");
        if (!game.inventory.hasPickedUpItem("PoliceBadge")) addPicture(folder + "badge_on_table.png", badgeBox);
        addRegion({150, 170, 270, 130}, go("game.station.office_desk_closer"));
        const std::string bottles = "Both empty. He didn't pour them down the sink.";
        // Added after the large region because they overlap it and a later region gets the touch
        // first. The coffee, for one, lies wholly inside it: x 338 to 382 within 150 to 420.
        addCaptions({
            {{338, 172, 44, 50}, "His coffee smells of whisky. His whisky probably smells of coffee."},
            {{430, 112, 86, 58}, "A police radio. All it says is static and Mrs. Hobb's lost poodle."},
            {{56, 70, 40, 96}, bottles},
            {{104, 84, 40, 82}, bottles},
            {{160, 142, 60, 42}, "The intercom. One press and the whole station hears me snooping. Better not."},
            {{396, 228, 110, 70}, "A photo album of someone's holiday by a lake. Nothing to do with the case."},
            {{456, 300, 64, 36}, "Drawers full of forms in triplicate. Nothing of interest here."},
            {{60, 182, 84, 64}, "I don't need to call anyone right now."},
            {{440, 36, 76, 74}, "A fan. It doesn't work, which explains a lot about his mood."},
        });
        addRegion({238, 140, 31, 36}, [this] {
            // The achievement hangs on the caption's callback, not on the tap itself.
            game.hud.showCaption(
                {.text = "It's no joke!", .callback = [this] { game.achievements.unlock("achievementUrbanLegend"); }});
        });
        addBackButton("game.station.office");
    }

    static constexpr Box badgeBox{176, 226, 58, 44};
};

const RegisterScene<StationDesk> registered{"scene.game.station.office_desk"};

}
}
