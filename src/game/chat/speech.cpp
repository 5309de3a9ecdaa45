/*
 * Hands out a speech's lines one call at a time.
 */
#include "game/chat/speech.h"

namespace nightfolio {

const SpeechLine* Speech::nextLine() {
    if (lines.empty()) return nullptr;
    if (!_currentLineId) return &lines[_currentLineId.emplace(0)];
    if (++*_currentLineId == lines.size()) {
        // Rewinding first means `speechComplete` finds the speech back at its start.
        rewind();
        speechComplete();
        return nullptr;
    }
    const SpeechLine& line = lines[*_currentLineId];
    if (line.onActivated) line.onActivated();
    return &line;
}

}
