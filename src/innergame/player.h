#pragma once

#include "innergame/actor.h"
#include "innergame/pad.h"

namespace nightfolio::innergame {

class InnerGameManager;

/// The hero, with the pad that walks him and the A button that acts on whatever he pushes against.
class Player final : public MapSprite {
public:
    static constexpr double timePerTile = 300;

    /// The pad and the button go into `controls`.
    Player(platform::Display& display, InnerGameManager& manager, DisplayGroup& controls, const std::string& facing);

    /// Why a step cannot be taken: an actor, or else a tile.
    struct Obstacle {
        Ref<Actor> actor;
    };
    /// A diagonal step also needs both tiles beside it.
    std::optional<Obstacle> obstacle(Tile from, Point direction) const;

    const Ref<Actor>& getActionObject() const { return _actionObject; }
    void setActionObject(const Ref<Actor>& object);

    void enableDpad() { _pad->setEnabled(true); }
    /// Stops him too.
    void disableDpad();
    bool isDpadEnabled() const { return _pad->isEnabled(); }
    void stopPlayer() { stopSpriteMove(); }

private:
    void onUpdate();
    void push(Point direction);
    void face(Point direction);
    void act();
    std::optional<Obstacle> obstacleAt(Tile target, Tile from) const;

    InnerGameManager& _manager;
    Ref<Sprite> _figure;
    Ref<Pad> _pad;
    Ref<ImageButton> _button;
    Ref<Actor> _actionObject;
    Point _stepDirection;
};

}
