/*
 * Gives the apartment tests a way to start a chapter asleep, wait for the waking and count how
 * often the phone's light changes.
 */
#pragma once

#include "game/flow.h"
#include "support/playing.h"

namespace nightfolio {

/// The detective's room and its table, on the morning of a chapter.
class Apartment : public Playing {
protected:
    static constexpr Point table{200, 200};

    void fallAsleepUntil(Chapter morning) {
        game().flow.beginChapterAsleep(morning, "apartment", "game.apartment.room");
        game().go();
        player->wait(5000);
    }
    void wakeUp() {
        player->waitUntil([this] { return !game().state.isSet("story.asleep"); }, "the detective to wake up");
        player->wait(500);
    }
    int timesLightChanges() {
        int changes = 0;
        bool wasLit = player->findPicture("phone_light.png").has_value();
        for (int look = 0; look < 4; ++look) {
            player->wait(800);
            const bool isLit = player->findPicture("phone_light.png").has_value();
            // std::exchange stores the new look and returns the previous one, so each look is
            // compared with the one before: lit, dark, lit, dark, lit makes 4.
            changes += isLit != std::exchange(wasLit, isLit);
        }
        return changes;
    }
};

}
