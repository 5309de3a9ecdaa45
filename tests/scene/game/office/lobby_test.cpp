/*
 * Cuts the lobby meeting short twice and checks where it picks up.
 */
#include "support/playing.h"

namespace nightfolio {
namespace {

using OfficeLobby = Playing;

TEST_F(OfficeLobby, TheMeetingResumesAtTheStepThatWasCutShort) {
    startAt("chapter1/office/lobby");
    const auto isShakingHands = [this] { return player->findPicture("ray_handshake.jpg").has_value(); };
    player->watchUntil(isShakingHands, "the handshake");
    restart();
    player->waitUntil(isShakingHands, "the handshake again", 1000);

    player->watchUntil([this] { return isShown("There has been a murder"); }, "the middle of the introduction");
    restart();
    // Cut in the middle, the introduction starts over at its first line, while the handshake
    // before it had resumed as itself.
    player->waitUntil([this] { return isShown("I have an emergency"); }, "its first line", 5000);
}

}
}
