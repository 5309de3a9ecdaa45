/*
 * Keeps the story flags of these levels in the save's "innergame" section, where the quoted names
 * are the keys, so renaming one would lose progress.
 */
#pragma once

#include "game/state/fields.h"

namespace nightfolio::innergame {

constexpr const char* officeMusic = "assets/music/innergame/Thaxted_.mp3";

struct OfficeLevel {
    bool letterDiag = false;
    bool letter = false;
    bool townEvent = false;

    void fields(Fields& field) {
        field.within("innergame", [this](Fields& inner) {
            inner("letterDiag", letterDiag);
            inner("letter", letter);
            inner("townEvent", townEvent);
        });
    }
};

}
