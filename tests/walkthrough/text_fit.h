#pragma once

#include <set>
#include <string>

#include "platform/display/display.h"

namespace nightfolio::walkthrough {

/// How long a text must stand before a player is expected to read it.
constexpr int framesToRead = 30;

/// What a player could not read whole on this screen: words laid below or beside their box, and text beyond the
/// screen's edge. Each fault reads "what: the text".
std::set<std::string> textFaults(const platform::Display& display, const std::string& scene);

}
