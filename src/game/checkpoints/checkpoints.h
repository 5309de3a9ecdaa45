#pragma once

#include <string>
#include <vector>

namespace nightfolio {

class Game;

/// As CHAPTER/PLACE/SPOT, in the order of the story.
std::vector<std::string> checkpointNames();
/// Starts a new game with the story played up to that point, or to the nearest one that is listed. There are three
/// shortcuts besides: "snake", "dialog/NAME" for a conversation, and "test/PICTURE" for measuring touch regions.
void jumpToCheckpoint(Game& game, const std::string& name);

}
