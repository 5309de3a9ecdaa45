#include "game/location/location_scene.h"

namespace nightfolio {
namespace {

/// The four candles on Zevedo's cabinet.
class StationCandles final : public LocationScene {
    using LocationScene::LocationScene;

    void onCreate() override {
        addBackground("assets/images/game/station/office/candles.jpg");
        addBackButton("game.station.office");
    }

    /// Their order is the hall thermostat's code; the picture alone gives it.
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
