#pragma once

#include <vector>

#include "game/state/fields.h"

namespace nightfolio {

/// Four patterns to be repeated on the drums. Only the order of the hits is judged.
class DrumLesson {
public:
    enum Pad { crash, highTom, middleTom, floorTom, ride, snare, bassDrum, hiHat, padCount };
    enum class Verdict { miss, hit, patternDone, lessonDone };

    struct Note {
        Pad pad;
        double delay;  ///< After the note before it.
    };

    const std::vector<Note>& pattern() const;
    /// A miss goes back to the pattern's first note, and the lesson's end to the first pattern.
    Verdict checkSolution(Pad pad);
    void restartPattern() { _position = 0; }

private:
    size_t _pattern = 0;
    size_t _position = 0;
};

/// The hits on the kit since the lesson was passed.
struct DrumSolo {
    static constexpr int rockStarHits = 20;
    static constexpr int mostHits = 1'000'000;

    int studioDrumRockCount = 0;

    void fields(Fields& field) { field("studioDrumRockCount", studioDrumRockCount, 0, mostHits); }
};

}
