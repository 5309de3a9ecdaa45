#pragma once

#include "innergame/actor.h"

namespace nightfolio::innergame {

class InnerGameManager;

struct NPCDefinition {
    /// The key of its conversation.
    std::string myName;
    /// Its sheet: a file of the characters' folder, or a whole path.
    std::string url;
    Tile tile;
    /// One that the sheet has too few frames for leaves it on the first.
    std::string sequence = facingDown;
    /// Walked round and round, beginning with the second point.
    std::vector<Tile> path;
    /// Of one pass of a sequence.
    double timeAnimation = 400;
    /// Milliseconds for a step.
    double speed = 400;
    /// The wait at each point of the path.
    double timeIdle = 0;
    /// It stands still while its own conversation is open.
    bool stopEnabled = false;
    /// It waits for `setEvent` or `setEventToNil` before it walks its path.
    bool event = false;
    /// Animals, which graze while they wait, and props have sequences of their own: see npc.cpp.
    bool isHuman = true;
    int width = 32;
    int height = 48;
    int frames = 16;
    /// A marker: it never waits for the hero, and cannot be talked to.
    bool isView = false;
};

/// A character or an animated prop, which stands, patrols, walks where it is sent, or keeps guard.
class NPC final : public Actor {
public:
    NPC(platform::Display& display, InnerGameManager& manager, NPCDefinition definition);

    /// Heads there step by step, in place of any walk under way, and waits whenever the hero is in the way.
    void move(Tile goal, Action onArrival = {});
    /// Ends the walk under way, and drops its callback. Call it before `placeAt`.
    void stopnpc();
    /// Lets it walk its path once, or holds it at the next point.
    void setEvent(bool isOn) { _isEventOn = isOn; }
    /// Lets it patrol from now on.
    void setEventToNil() { _definition.event = false; }
    /// Plays a sequence, and keeps it until the next step.
    void animation(const std::string& sequence) { _figure->play(sequence); }

    /// While it walks it sees three tiles ahead. On seeing the hero it stops for good, disables the pad and calls back.
    void setGuard(Action onSight);
    bool isGuard() const { return static_cast<bool>(_onSight); }
    bool answersButton() const override { return !_cone && !_definition.isView; }
    /// The way it is stepping: -1, 0 or 1 on each axis.
    Point heading() const { return isWalking() ? _heading : Point{}; }

private:
    void onRemoved() override;
    void onUpdate();
    void walkOn();
    void arrive();
    void takeNextLeg();
    void step();
    bool isHeldUpByPlayer(Tile next) const;
    void turnCone();
    void watch();

    InnerGameManager& _manager;
    NPCDefinition _definition;
    Ref<Sprite> _figure;
    std::optional<Tile> _legEnd;
    Action _onArrival;
    Point _heading;
    size_t _pathIndex = 1;
    double _idleUntil = 0;
    bool _isEventOn = false;
    Action _onSight;
    Ref<DisplayGroup> _cone;
    FrameTick _behaviour;
};

}
