#pragma once

#include "innergame/map.h"

namespace nightfolio::innergame {

/// A map on which the hero can be caught, and has to start again.
class PursuitMap : public InnerGameMap {
public:
    using InnerGameMap::InnerGameMap;

protected:
    /// A soldier who walks to and fro between two tiles.
    struct Patrol {
        std::string url;
        Tile from;
        Tile to;
        /// He stands, and sees nothing, until `setEventToNil`.
        bool isHeld = false;
        /// Seen only until his first step.
        std::string facing = facingDown;
    };

    /// The conversation that a guard opens on seeing the hero. Its end runs `then` and brings up "TRY AGAIN".
    void setArrest(const std::string& dialog, const std::string& facingAfter, Action then = {});
    Ref<NPC> addGuard(const Patrol& patrol);
    /// Fades in over everything. A tap on it, once it has been there for `deafTime`, loads the map afresh.
    void showTryAgain(const std::string& facing, double deafTime);

private:
    void showAlert(Tile guard);

    std::string _arrestDialog;
    bool _isArrested = false;
};

}
