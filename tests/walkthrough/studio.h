#pragma once

#include "walkthrough/player.h"

namespace nightfolio::walkthrough {

/// Reads the drum game's caption away and watches the kit: where each drum lit up, in order.
std::vector<Point> watchDrums(Player& player);
/// Plays keys by the names of their notes, and reads no caption away.
void playNotes(Player& player, std::initializer_list<std::string_view> notes);

}
