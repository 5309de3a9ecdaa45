#include "game/location/location_scene.h"

namespace nightfolio {
namespace {

/// The four candles on Zevedo's cabinet.
class StationCandles final : public LocationScene {
    using LocationScene::LocationScene;

    void onCreate() override {
        addBackground("assets/images/game/station/office/candles.jpg");
        // Their order is the hall thermostat's code.
        addCaptions({{{175, 115, 295, 125},
                      "Red, yellow, green, blue, from left to right. Somebody wanted that order remembered."}});
        addBackButton("game.station.office");
    }

    void onEnter() override {
        if (isFirstVisit()) {
            game.hud.showCaption(
                "Four candles, lined up just so. I've seen those four colours somewhere else in this "
                "building.");
        }
    }
};

const RegisterScene<StationCandles> registered{"scene.game.station.office_candles"};

}
}
