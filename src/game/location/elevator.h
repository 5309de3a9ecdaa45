#pragma once

#include "game/location/location_scene.h"

namespace nightfolio {

struct Elevator {
    struct Light {
        std::string file;
        Box box;
    };

    Box callButton;
    Light buttonLight;
    Light arrowLight;
    /// Called as the doors open.
    Action ride;
    /// Milliseconds from the call to the bell, and from the bell to the doors.
    int shortestWait = 1000;
    int longestWait = 2500;
    int doorDelay = 1000;
};

/// A call button that lights up, a wait, the arrow and the bell, and the ride. Leaving the scene forgets the call.
void addElevator(LocationScene& scene, const Elevator& elevator);

}
