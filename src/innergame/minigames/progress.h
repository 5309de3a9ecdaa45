#pragma once

#include "game/state/fields.h"

namespace nightfolio::innergame {

/// What the minigames remember, and their maps read. The sokoban's board is a record of its own.
struct MinigameProgress {
    static constexpr int fortuneReadings = 4;

    bool bones = false;
    bool bonesFailed = false;
    bool circlesCompleted = false;
    /// How many cards have been read.
    int fortuneCardStage = 0;
    bool fortuneFailed = false;
    bool rocks = false;

    void fields(Fields& field) {
        field.within("innergame", [this](Fields& inner) {
            inner("bones", bones);
            inner("bonesFailed", bonesFailed);
            inner("circlesCompleted", circlesCompleted);
            inner("fortuneCardStage", fortuneCardStage, 0, fortuneReadings);
            inner("fortuneFailed", fortuneFailed);
            inner("rocks", rocks);
        });
    }
};

}
