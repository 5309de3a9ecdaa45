#pragma once

#include <optional>

#include "game/types.h"

namespace nightfolio {

class Game;

/// The fight for Voridu's gun: a round button ringed by a meter of the detective's force. The force drains by itself
/// and every press adds to it; letting go at full strength wins, and when it has drained away Voridu fires.
///
/// The control lies on the stage root, above the living room, and its clock is the game's, not the room's: the room
/// removes it when it leaves.
class GunStruggle {
public:
    static constexpr int fullForce = 360;

    explicit GunStruggle(Game& game) : _game(game) {}

    /// Puts the control up at half force, unless it is up already, which keeps its force. The hands in the picture
    /// sink while the button is held.
    void show(const Ref<Picture>& hands, Action onWin);
    void remove();

private:
    void startDecay(double interval, int loss);
    void setForce(int value);
    void press();
    void release();

    Game& _game;
    Ref<Picture> _hands;
    Action _onWin;
    Ref<DisplayGroup> _group;
    Ref<DisplayGroup> _arcLayer;
    Ref<Polyline> _arc;
    Ref<Picture> _glow;
    std::optional<int> _force;
    Timer _decay;
};

}
