/*
 * Builds the frame sequences of map figures and switches a figure from walking to standing,
 * relying on the paired names in the header.
 */
#include "innergame/actor.h"

#include <numeric>

namespace nightfolio::innergame {

std::vector<int> frameRange(int first, int last) {
    // Both ends count: 4 to 6 gives three frames.
    std::vector<int> frames(last - first + 1);
    std::iota(frames.begin(), frames.end(), first);
    return frames;
}

std::vector<FrameSequence> walkerSequences(double walkTime, int down, int left, int right, int up) {
    std::vector<FrameSequence> sequences;
    const auto addRow = [&](const char* standing, const char* walking, int first) {
        // For a row starting at 5, standing is {5} and walking {6, 7, 8, 5}.
        sequences.push_back({standing, {first}, walkTime, 1});
        // A walk opens with a stride, so that even one step is seen to be taken.
        sequences.push_back({walking, {first + 1, first + 2, first + 3, first}, walkTime});
    };
    addRow(facingDown, walkingDown, down);
    addRow(facingLeft, walkingLeft, left);
    addRow(facingRight, walkingRight, right);
    addRow(facingUp, walkingUp, up);
    return sequences;
}

void rest(Sprite& figure) {
    const std::string walking = "walk";
    // "walkUpDown1" becomes "standUpDown1"; any sequence without the prefix is left alone.
    if (figure.sequence().starts_with(walking)) figure.setSequence("stand" + figure.sequence().substr(walking.size()));
}

}
