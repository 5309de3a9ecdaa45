#pragma once

#include "game/state/fields.h"

namespace nightfolio::innergame {

constexpr const char* chaseMusic = "assets/music/innergame/BlownAway.mp3";
/// The key under which the balcony hands the ringing bell's channel to the palace.
constexpr const char* palaceAlarms = "palace_alarms";

struct DevoveLevel {
    bool princessDialogBalcony = false;
    /// The masked man has had his say, and the fight is on.
    bool prisonAnim1 = false;
    bool prison2Found = false;
    bool escapeHit = false;

    void fields(Fields& field) {
        field.within("innergame", [this](Fields& inner) {
            inner("princessDialogBalcony", princessDialogBalcony);
            inner("prisonAnim1", prisonAnim1);
            inner("prison2Found", prison2Found);
            inner("escapeHit", escapeHit);
        });
    }
};

}
