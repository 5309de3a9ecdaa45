#include "game/location/location_scene.h"

namespace nightfolio {
namespace {

/// The shelf with the score that the keyboard wants to hear.
class StudioShelf final : public LocationScene {
    using LocationScene::LocationScene;

    void onCreate() override {
        addBackground("assets/images/game/studio/live_room/shelf/background.jpg");
        addBackButton("game.studio.live_room");
    }
};

const RegisterScene<StudioShelf> registered{"scene.game.studio.live_room_shelf"};

}
}
