/*
 * Holds the patterns of the lesson and judges hits against them one at a time. The caller plays
 * what pattern() returns, then passes each hit to checkSolution(), which steps through the notes
 * and, at a pattern's end, on to the next pattern.
 */
#include "scene/game/studio/drum_lesson.h"

namespace nightfolio {
namespace {

using enum DrumLesson::Pad;

// Three of these last as long as two notes of 500.
constexpr double triplet = 1000.0 / 3;

const std::vector<std::vector<DrumLesson::Note>> patterns{
    {{snare, triplet}, {highTom, triplet}, {middleTom, triplet}, {crash, 500}},
    {{bassDrum, 500}, {snare, 500}, {bassDrum, 500}, {snare, 500}, {bassDrum, 400}, {bassDrum, 100}},
    {{hiHat, 500},
     {bassDrum, 500},
     {hiHat, 500},
     {snare, 500},
     {hiHat, 500},
     {bassDrum, 500},
     {hiHat, 500},
     {snare, 500},
     {floorTom, 250},
     {floorTom, 250}},
    {{snare, 500},
     {bassDrum, 250},
     {ride, 500},
     {snare, 500},
     {bassDrum, 250},
     {ride, 500},
     {floorTom, 250},
     {middleTom, 250},
     {highTom, 250}},
};

}

const std::vector<DrumLesson::Note>& DrumLesson::pattern() const {
    return patterns[_pattern];
}

// In the first pattern snare, highTom and middleTom each return hit and bring _position to 3. The
// crash makes it 4, the pattern's size, so _position goes back to 0, _pattern becomes 1 and the
// verdict is patternDone.
DrumLesson::Verdict DrumLesson::checkSolution(Pad pad) {
    const bool isRight = pad == pattern()[_position].pad;
    if (isRight && ++_position < pattern().size()) return Verdict::hit;
    restartPattern();
    if (!isRight) return Verdict::miss;
    // After the fourth pattern 3 + 1 wraps to 0, and that 0 marks the end of the lesson.
    _pattern = (_pattern + 1) % patterns.size();
    return _pattern == 0 ? Verdict::lessonDone : Verdict::patternDone;
}

}
