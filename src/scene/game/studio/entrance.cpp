/*
 * Puts a locked door between the street and the lobby. The behaviour lies in lockedDoor(), which
 * gets the key's name, the event for the unlocked state and an action for each outcome; the scene
 * adds only its own answer to an item that does not fit.
 */
#include "game/location/location_scene.h"

namespace nightfolio {
namespace {

/// The street door, which the key from Devove's safe opens.
class StudioEntrance final : public LocationScene {
    using LocationScene::LocationScene;

    void onCreate() override {
        addBackground("assets/images/game/studio/entrance/background.jpg");
        addRegion({205, 72, 160, 232},
                  lockedDoor({
                      .key = "StudioKey",
                      .unlockedEvent = "studio.entrance.unlocked",
                      .onUnlock = say("You used the Studio Key to open the door.", usualCaptionTime),
                      .onWrongItem = [this] { tryWrongItem(); },
                      .onLocked = say("It's closed. There's no sound coming from inside. Weird."),
                      .onOpen = go("game.studio.lobby"),
                  }));
        addBackButton("game.studio.front");
    }

    // Gives a sound and a caption and nothing else: neither the event nor the inventory is touched
    // here.
    void tryWrongItem() {
        game.stage.play(game.stage.doorLockedSound);
        game.hud.showCaption("This doesn't seem to help");
    }
};

const RegisterScene<StudioEntrance> registered{"scene.game.studio.entrance"};

}
}
