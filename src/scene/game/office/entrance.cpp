/*
 * Shows the forecourt with two timed remarks and a press region that walks to the door. The rain
 * is added when the scene is created, while the storm is started on each entry.
 */
#include "game/location/location_scene.h"
#include "game/location/weather.h"

namespace nightfolio {
namespace {

/// The forecourt, in the rain.
class OfficeEntrance final : public LocationScene {
    using LocationScene::LocationScene;

    void onCreate() override {
        addBackground("assets/images/game/office/entrance/background_night.jpg");
        addTimedCaptions({
            {{154, 0, 305, 140}, tr("Office.Entrance.Nice")},
            {{86, 262, 419, 94}, tr("Office.Entrance.Raining")},
        });
        addPressRegion({190, 165, 200, 90}, walk("game.office.entrance_door"));
        addRain(*this);
    }

    void onEnter() override { startStorm(*this); }
};

const RegisterScene<OfficeEntrance> registered{"scene.game.office.entrance"};

}
}
