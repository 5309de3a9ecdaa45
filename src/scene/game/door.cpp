/*
 * Shows a door in the middle of the screen, doubles its size over the given duration and then runs
 * the continuation it was handed, so the code that opens this scene decides where the door leads.
 */
#include "game/flow.h"
#include "game/ui/scene.h"

namespace nightfolio {
namespace {

/// Closes in on a door, which is heard to open half-way.
class Door final : public Scene {
    using Scene::Scene;

    SceneLayers layers() const override { return {.scanLines = false, .hudLayer = false}; }

    void onCreate() override {
        const auto* door = params<DoorParams>();
        require(door && !door->doorFile.empty() && door->nextScene, "A door needs a picture and a continuation");
        game.hud.hide();
        const auto picture = addPicture(door->doorFile, {0, 0, 203, 417});
        picture->centerAt(game.device.screen.center());
        // The end of this tween is the one way out that the scene sets up.
        timeline.tween(picture, {.xScale = 2, .yScale = 2, .time = door->duration, .onComplete = door->nextScene});
        timeline.after(door->duration / 2, [this] { game.stage.play(game.stage.doorLongSound); });
    }
};

const RegisterScene<Door> registered{"scene.game.door"};

}
}
