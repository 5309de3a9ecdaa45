#pragma once

#include "game/types.h"
#include "platform/tilemap/map_sprite.h"

namespace nightfolio::innergame {

using platform::MapSprite;
using platform::Tile;

// The standing and walking sequences of everyone on a map.
constexpr const char* facingDown = "standUpDown1";
constexpr const char* facingUp = "standUpDown-1";
constexpr const char* facingLeft = "standLeftRight-1";
constexpr const char* facingRight = "standLeftRight1";
constexpr const char* walkingDown = "walkUpDown1";
constexpr const char* walkingUp = "walkUpDown-1";
constexpr const char* walkingLeft = "walkLeftRight-1";
constexpr const char* walkingRight = "walkLeftRight1";

/// What stands in the hero's way: a portal, a talkable object or an NPC.
class Actor : public MapSprite {
public:
    static constexpr const char* portalName = "portal";
    static constexpr const char* npcName = "NPC";

    using MapSprite::MapSprite;

    /// The portal's name, or the key of the conversation that the A button opens.
    std::string myName;
    /// The hero walks through it.
    bool inactive = false;

    virtual bool answersButton() const { return true; }
};

/// Frames `first` to `last` of a sheet.
std::vector<int> frameRange(int first, int last);
/// The eight sequences above, for a sheet whose rows of four frames start at these.
std::vector<FrameSequence> walkerSequences(double walkTime, int down = 1, int left = 5, int right = 9, int up = 13);
/// Lets a figure that was walking stand, facing the same way.
void rest(Sprite& figure);

}
