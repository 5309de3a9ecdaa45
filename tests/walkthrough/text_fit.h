#pragma once

#include <set>
#include <string>

#include "platform/display/display.h"

namespace nightfolio::walkthrough {

/// How often to look, and how many looks a text must stand before a player is expected to read it.
constexpr int framesBetweenLooks = 3;
constexpr int looksToRead = 2;

/// What a player could not read whole on this screen: words laid below or beside their box, and text beyond the
/// screen's edge or under the HUD's tabs and back button, unless what it is written on is pushed aside. Each fault
/// reads "what: the text".
std::set<std::string> textFaults(const platform::Display& display);

}
