/*
 * A press lights the button and sets off a chain of timers on the scene's timeline: a random wait,
 * then the arrow and bell, then the doors and the ride. With the default times the ride comes 2000
 * to 3500 ms after the press.
 */
#include "game/location/elevator.h"

namespace nightfolio {

void addElevator(LocationScene& scene, const Elevator& elevator) {
    const auto buttonLight = scene.addHiddenPicture(elevator.buttonLight.file, elevator.buttonLight.box);
    const auto arrowLight = scene.addHiddenPicture(elevator.arrowLight.file, elevator.arrowLight.box);

    const Action openDoors = [&scene, ride = elevator.ride] {
        if (!scene.isOnStage()) return;
        scene.game.stage.play("assets/sounds/game/elevator_door.mp3");
        ride();
    };
    const Action arrive = [&scene, arrowLight, openDoors, doorDelay = elevator.doorDelay] {
        arrowLight->isVisible = true;
        scene.game.stage.play("assets/sounds/game/elevator_ding.mp3");
        scene.timeline.after(doorDelay, openDoors);
    };
    scene.addRegion(elevator.callButton, [&scene, buttonLight, arrive, elevator] {
        scene.game.stage.play("assets/sounds/game/office/single_key.mp3");
        // The lit button marks a call under way, so further presses only click and never start a
        // second chain.
        if (std::exchange(buttonLight->isVisible, true)) return;
        scene.timeline.after(scene.game.random.integer(elevator.shortestWait, elevator.longestWait), arrive);
    });
}

}
