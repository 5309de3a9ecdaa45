/*
 * Decides on each press whether a door opens or stays locked, from the one event that
 * isInterviewOver() reads.
 */
#include "scene/game/rivals/interview.h"

namespace nightfolio {
namespace {

/// Razadu's door, which opens for one interview.
class RivalsDoor final : public LocationScene {
    using LocationScene::LocationScene;

    void onCreate() override {
        addBackground("assets/images/game/rivals/door/background.jpg");
        addRegion({205, 68, 160, 244}, [this] { tryDoor(); });
        addBackButton("game.rivals.hallway");
    }

    void tryDoor() {
        // go() builds an action, and the second pair of brackets runs it. The same holds for say()
        // below.
        if (!isInterviewOver(game)) return go("game.rivals.office")();
        game.stage.play(game.stage.doorLockedSound);
        say("It's locked", usualCaptionTime)();
    }
};

const RegisterScene<RivalsDoor> registered{"scene.game.rivals.door"};

}
}
