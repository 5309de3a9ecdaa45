/*
 * Puts one locked door between the main roof and the workshop, opened with the key from the
 * storage room.
 */
#include "scene/game/conference/roof.h"

namespace nightfolio {
namespace {

const std::string folder = "assets/images/game/conference/rooftop/";

/// The workshop's steel door, in its hut on the roof.
class RooftopWorkshopDoor final : public RoofScene {
    using RoofScene::RoofScene;

    void onCreate() override {
        addBackground(folder + "workshop_door.jpg");
        // The unlocking has its own event, apart from the key, so the door's state does not rest
        // on what the player carries. Opening changes the scene and leaves nothing to redraw here.
        addRegion({205, 70, 160, 250},
                  lockedDoor({.key = "Conference.WorkshopKey",
                              .unlockedEvent = "conference.workshop_door.unlocked",
                              .onUnlock = say("The door is now unlocked.", 3000),
                              .onWrongItem = rattle("This doesn't seem to help", 3000),
                              .onLocked = say("It's locked", 3000),
                              .onOpen = goWithSound(game.stage.doorSound, "game.conference.rooftop_workshop")}));
        addBackButton("game.conference.rooftop_main");
    }
};

const RegisterScene<RooftopWorkshopDoor> registered{"scene.game.conference.rooftop_workshop_door"};

}
}
