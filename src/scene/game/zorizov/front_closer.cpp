/*
 * Lets the player open the garage door, with a conversation that starts on entry. The dialog
 * reports back through triggerEvent, which records that the talk is over, and later entries then
 * skip it. A tap on the door starts a tween whose end leads into the garage.
 */
#include "game/dialog/dialog_overlay.h"
#include "game/location/location_scene.h"

namespace nightfolio {
namespace {

const std::string folder = "assets/images/game/zorizov/front/closer/";
constexpr const char* conversation = "zevedo.zorizov";
constexpr const char* hasTalked = "dialog.zevedo.zorizov";
constexpr Box doorway{130, 153, 200, 108};
// One door height above the doorway: y = 153 - 108 = 45. It is both the place of the patch and the
// door's final position.
constexpr Box wallAbove{doorway.x, doorway.y - doorway.height, doorway.width, doorway.height};
constexpr double risingTime = 4000;

/// The garage door, and Zevedo in the way.
class ZorizovFrontCloser final : public LocationScene {
    using LocationScene::LocationScene;

    void onCreate() override {
        addBackground(folder + "background.jpg");
        _door = addPicture(folder + "garage_door.jpg", doorway, [this] { openDoor(); });
        // Added after the door, so the rising door slides behind this piece of wall instead of
        // over it.
        addPicture(folder + "patch.jpg", wallAbove);
        _zevedo = addPicture(folder + "zevedo1.png", {322, 92, 210, 268});
        _zevedo->swallowTouches();
        addBackButton("game.zorizov.front");
    }

    void onWillEnter() override { loadSound("garage", "assets/sounds/game/zorizov/garage.mp3"); }

    void onEnter() override {
        if (game.events.isTriggered(hasTalked)) return;
        game.dialog.show({.scene = this, .name = conversation, .objects = {_zevedo}});
    }

    void triggerEvent(const SceneEvent& event) override {
        if (event.type == SceneEvent::Type::dialogNoQueries && event.name == conversation)
            game.events.trigger(hasTalked);
    }

    void openDoor() {
        // A second tap during the rise must not start another sound and tween.
        if (_rise) return;
        playSound("garage");
        _rise = timeline.tween(_door, {.y = wallAbove.y, .time = risingTime, .onComplete = [this] {
                                           // The rise takes long enough for the player to go back
                                           // first. Without this check the door would still pull
                                           // them into the garage.
                                           if (isOnStage()) game.flow.gotoGameScene("game.zorizov.garage");
                                       }});
    }

    Ref<Picture> _door;
    Ref<Picture> _zevedo;
    Tween _rise;
};

const RegisterScene<ZorizovFrontCloser> registered{"scene.game.zorizov.front_closer"};

}
}
