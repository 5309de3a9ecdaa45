#pragma once

#include <string>
#include <string_view>

#include "platform/services/achievement_catalogue.h"

namespace nightfolio {

/// What the stores know an achievement by; empty for a name that is not one.
std::string achievementIdentifier(std::string_view name);

/// The achievements that can be earned, in the order of the story.
platform::AchievementCatalogue achievementCatalogue();

}
