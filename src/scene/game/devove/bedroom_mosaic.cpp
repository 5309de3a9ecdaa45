/*
 * Shows the wall close up, where pulling the pin drops the canvas for good; a state flag carries
 * the result to later visits and to the bedroom.
 */
#include "scene/game/devove/flat_scene.h"

namespace nightfolio {
namespace {

/// The canvas that hangs by one pin, over the tyrannosaur.
class BedroomMosaic final : public FlatScene {
    using FlatScene::FlatScene;

    void onCreate() override {
        addBackground(art("bedroom/mosaic/background.jpg"));
        // Once the flag is set neither picture is built, and both refs stay empty.
        if (!game.state.isSet("devove.trex.moved")) {
            _canvas = addPicture(art("bedroom/mosaic/canvas_zoom.jpg"), {140, 78, 290, 215});
            _pin = addPicture(art("bedroom/mosaic/pin.png"), {263, 66, 44, 44}, [this] { pullPin(); });
        }
        addBackButton("game.devove.bedroom");
    }

    void pullPin() {
        // Set before the fall starts, so leaving during its 500 does not hang the canvas up again.
        game.state.set("devove.trex.moved");
        _pin.remove();
        timeline.tween(_canvas, {.y = 380, .time = 500});
    }

    Ref<Picture> _canvas;
    Ref<Picture> _pin;
};

const RegisterScene<BedroomMosaic> registered{"scene.game.devove.bedroom_mosaic"};

}
}
