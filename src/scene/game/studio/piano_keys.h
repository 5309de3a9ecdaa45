/*
 * Describes one octave of a keyboard as compile-time boxes, using two helpers that turn an index
 * into a position.
 */
#pragma once

#include <array>

#include "game/types.h"

namespace nightfolio {

struct PianoKey {
    const char* note;
    Box box;
    bool isBlack = false;

    static constexpr PianoKey whiteAt(int index, const char* note) { return {note, {85 + 57 * index, 139, 56, 184}}; }
    // The index is that of the white key on the left: 3 gives x from 295 to 331, across the border
    // between F (256 to 312) and G (from 313).
    static constexpr PianoKey blackAfter(int index, const char* note) {
        return {note, {121 + 58 * index, 128, 36, 128}, true};
    }
};

/// The black keys come last, because they lie on top.
constexpr std::array pianoKeys{
    PianoKey::whiteAt(0, "C"),     PianoKey::whiteAt(1, "D"),     PianoKey::whiteAt(2, "E"),
    PianoKey::whiteAt(3, "F"),     PianoKey::whiteAt(4, "G"),     PianoKey::whiteAt(5, "A"),
    PianoKey::whiteAt(6, "B"),     PianoKey::blackAfter(0, "C#"), PianoKey::blackAfter(1, "D#"),
    PianoKey::blackAfter(3, "F#"), PianoKey::blackAfter(4, "G#"), PianoKey::blackAfter(5, "A#"),
};

}
