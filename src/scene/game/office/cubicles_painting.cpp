/*
 * Shows the painting and, on each entry, a caption that carries the event "cubicles.painting" in
 * its callback. The event therefore comes from the caption and not from the entry itself.
 */
#include "game/location/location_scene.h"

namespace nightfolio {
namespace {

/// The fallen king, whose pose the killer gave to Devove.
class CubiclesPainting final : public LocationScene {
    using LocationScene::LocationScene;

    void onCreate() override {
        addBackground("assets/images/game/office/cubicles/painting.jpg");
        addBackButton("game.office.cubicles");
    }

    void onEnter() override {
        game.hud.showCaption({.text = tr("Office.Cubicles.Painting"), .time = usualCaptionTime, .callback = [this] {
                                  game.events.trigger("cubicles.painting");
                              }});
    }
};

const RegisterScene<CubiclesPainting> registered{"scene.game.office.cubicles_painting"};

}
}
