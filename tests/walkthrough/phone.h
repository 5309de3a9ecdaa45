#pragma once

#include "walkthrough/player.h"

/// What the player does with the phone. Each routine also carries on from wherever a restart has left it.
namespace nightfolio::walkthrough {

/// Touches the tab, backing out of close-ups that have none.
void openPhone(Player& player);
/// By the name of its icon: "maps", "messages", "snake"...
void openApp(Player& player, const std::string& app);
/// Backs out of whatever app is open, to the game scene.
void putPhoneAway(Player& player);
/// Waits for the phone to ring, answers, and talks a call that is not a speaker call to its end (see `Player::talk`).
void answerCall(Player& player, const std::vector<std::string>& preferred = {});
/// Waits for a message, reads it, looks at its picture and puts the phone away.
void readMessage(Player& player);
/// Opens the map and touches the place's marker.
void chooseOnMap(Player& player, const std::string& place);
/// Takes the taxi, unless the detective is at that place already. `Player::goTo` does this by itself where it must.
void travelTo(Player& player, const std::string& place);
/// Plays snake, steering for a lemon, a cherry and a blueberry, until the Source wakes or one game has eaten so many.
void feedSnake(Player& player, int mostFruits = 40);
/// From any of its screens until "source.done"; the flash that ends it is still under way then.
void playTrackingSequence(Player& player);

}
