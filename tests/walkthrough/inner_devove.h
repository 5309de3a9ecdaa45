#pragma once

#include "innergame/devove/swimmer.h"
#include "walkthrough/inner_game.h"

/// The devove level's tests of skill, each from the start of its map.
namespace nightfolio::walkthrough {

/// These watch the patrols as a person would, and are that many milliseconds late for every gap.
void sneakThroughGallery(Player& player, double hesitation = 0);
/// As far as the secret room's door.
void crossPalace(Player& player, double hesitation = 0);
void crossPrison(Player& player, double hesitation = 0);
/// Dodges each gate of rocks that long after he has passed the one before.
void swimRiver(Player& player, double hesitation = 0);

/// False on a map that has none.
Ref<innergame::Swimmer> findSwimmer(const InnerGamePlayer& inner);

}
