/*
 * Shows a hallway with a blinking light picture, drifting cloud particles, a region leading on to
 * the expo room and a way back to the first hallway.
 */
#include "game/location/location_scene.h"
#include "game/particles/particles.h"

namespace nightfolio {
namespace {

const std::string folder = "assets/images/game/conference/hallway2/";
constexpr double blinkTime = 1200;

/// The dry stretch beyond the panel, lit by one failing tube, with the expo hall at its end.
class ConferenceHallway2 final : public LocationScene {
    using LocationScene::LocationScene;

    void onCreate() override {
        addBackground(folder + "background.jpg");
        _light = addPicture(folder + "light.png", {127, 0, 362, 288});
        // Screen blending can only brighten what lies beneath, so black parts of the picture leave
        // the background unchanged.
        _light->blendMode = BlendMode::screen;
        addRegion({236, 112, 104, 132}, go("game.conference.expo_room"));
        addBackButton("game.conference.hallway");
    }

    void onWillEnter() override { game.particles.play("expo_clouds_dark", *sceneLayer, {290, 360}); }

    void onEnter() override {
        // Each tick flips the visibility, so a full cycle of on and off takes 2 * 1200 = 2400 ms.
        timeline.every(blinkTime, [light = _light] { light->isVisible = !light->isVisible; });
    }

    Ref<Picture> _light;
};

const RegisterScene<ConferenceHallway2> registered{"scene.game.conference.hallway2"};

}
}
