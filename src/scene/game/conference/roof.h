#pragma once

#include "game/location/location_scene.h"
#include "game/logic.h"

namespace nightfolio {

/// How far the roof's service gate has been raised, from 0 (shut) to 3 (open). It never goes down.
struct RoofGateRecord {
    static constexpr int openLevel = 3;

    int roofTopGateLevel = 0;

    void fields(Fields& field) { field("roofTopGateLevel", roofTopGateLevel, 0, openLevel); }
};

inline int roofGateLevel(const Game& game) {
    return game.record<RoofGateRecord>().roofTopGateLevel;
}

/// A room of the roof after the explosion: the fire alarm rings in all of them.
class RoofScene : public LocationScene {
public:
    using LocationScene::LocationScene;

protected:
    /// A refusal with the rattle of a locked door, which `lockedDoor` gives only to a door tried with nothing.
    Action rattle(const std::string& text, std::optional<double> time = std::nullopt) {
        return [this, remark = say(text, time)] {
            game.stage.play(game.stage.doorLockedSound);
            remark();
        };
    }

    void onEntering() override {
        LocationScene::onEntering();
        game.logic.startConferenceAlarm();
    }
};

}
