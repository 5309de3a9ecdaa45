#pragma once

#include "innergame/dialogs.h"
#include "innergame/npc.h"

namespace nightfolio::innergame {

/// The merchants, guards and strollers of the market town, on a map whose square lies `shift` from the office level's.
std::vector<NPCDefinition> townsfolk(Point shift = {});
/// What they say, added to a map's own conversations.
InnerGameDialogTable::Conversations withTownTalk(InnerGameDialogTable::Conversations own);

}
