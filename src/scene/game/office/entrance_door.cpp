/*
 * Offers a guard to talk to and a revolving door to push, under a blinking camera light. A push
 * without the event "office.entrance.unlocked" gives a caption and the locked sound; with it, the
 * door turns and the lobby follows. Both the door and the guard look at _isTurning, so a turn
 * under way is neither started twice nor interrupted by talk.
 */
#include "game/dialog/dialog_overlay.h"
#include "game/location/location_scene.h"
#include "game/location/weather.h"

namespace nightfolio {
namespace {

/// The revolving door, locked until the guard has been talked to.
class OfficeEntranceDoor final : public LocationScene {
    using LocationScene::LocationScene;

    void onCreate() override {
        // Without this, a scene created again after a turn would ignore both the door and the
        // guard.
        _isTurning = false;
        addBackground("assets/images/game/office/entrance/door/background_night.jpg");
        addRegion({150, 80, 200, 250}, [this] { pushDoor(); });
        _guard = addPicture("assets/images/game/office/entrance/door/guard.png", {67, 84, 103, 277},
                            [this] { talkToGuard(); });
        _cameraLight = addHiddenPicture("assets/images/game/office/entrance/door/red_light.png", {275, 26, 14, 14});
        _cameraLight->blendMode = BlendMode::screen;
        addRegion({262, 23, 31, 29},
                  say("A security camera. They must have strict controls about who enters and leaves the building."));
        addBackButton("game.office.entrance");
    }

    void onEnter() override {
        constexpr double blinkTime = 1200;
        startStorm(*this);
        // Each call flips the light, so a full cycle of on and off takes 2400.
        timeline.every(blinkTime, [this] { _cameraLight->isVisible = !_cameraLight->isVisible; });
    }

    void talkToGuard() {
        if (!_isTurning) game.dialog.show({.scene = this, .name = "others.office_guard", .objects = {_guard}});
    }

    void pushDoor() {
        constexpr double turnTime = 1000;
        if (!game.events.isTriggered("office.entrance.unlocked")) {
            game.hud.showCaption("It's locked");
            game.stage.play(game.stage.doorLockedSound);
        } else if (!std::exchange(_isTurning, true)) {
            // The exchange sets the flag and hands back its old value, so a second push during the
            // turn does not get here.
            game.stage.play("assets/sounds/game/door_revolving.mp3");
            timeline.after(turnTime, [this] {
                // The player may have gone back to the forecourt during the delay, and must not be
                // pulled into the lobby from there.
                if (isOnStage()) game.flow.gotoGameScene("game.office.lobby", Effect::fade, 250);
            });
        }
    }

    Ref<Picture> _guard;
    Ref<Picture> _cameraLight;
    bool _isTurning = false;
};

const RegisterScene<OfficeEntranceDoor> registered{"scene.game.office.entrance_door"};

}
}
