#pragma once

#include "innergame/dialogs.h"
#include "innergame/npc.h"

namespace nightfolio::innergame {

/// The merchants, guards and strollers of the market town, in three groups, between which a map makes people of its
/// own, so that all are made in the order that the town has always had.
struct Townsfolk {
    std::vector<NPCDefinition> sellersAndSentries;
    /// The preacher and the four who walk.
    std::vector<NPCDefinition> strollers;
    /// Two of the gate's guards.
    std::vector<NPCDefinition> lateSentries;
};

/// On a map whose square lies `shift` from the office level's.
Townsfolk townsfolk(Point shift = {});
/// What they say, added to a map's own conversations.
InnerGameDialogTable::Conversations withTownTalk(InnerGameDialogTable::Conversations own);

}
