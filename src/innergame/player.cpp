/*
 * Reads the pad on each frame and turns its direction into steps from tile to tile. The same check
 * that stops a step also finds whom the hero faces, and that character or portal becomes the
 * target of the action button. `setActionObject` both stores the target and shows or hides the
 * button, so the two stay in agreement. Pressing it hands the target to the manager.
 */
#include "innergame/player.h"

#include "innergame/manager.h"

namespace nightfolio::innergame {
namespace {

constexpr double walkCycleTime = 400;
constexpr double buttonSize = 52;
constexpr double buttonAlpha = 0.6;

/// Whether a tile with these properties keeps out someone who comes that way.
bool blocks(const platform::MapProperties& tile, Point way) {
    // A side names where the walker comes from: "fromBottom" stops a way of (0, -1) but lets (0,
    // 1) through. A static tile with no known side blocks from everywhere.
    if (tile["bodyType"] != "static") return false;
    const std::string side = tile["staticType"];
    if (side == "fromBottom") return way.y < 0;
    if (side == "fromTop") return way.y > 0;
    if (side == "fromLeft") return way.x > 0;
    if (side == "fromRight") return way.x < 0;
    return true;
}

}

Player::Player(platform::Display& display, InnerGameManager& manager, DisplayGroup& controls, const std::string& facing)
    : MapSprite(display), _manager(manager) {
    _figure = addFigure<Sprite>(SpriteSheet{charactersFolder + "player.png", 32, 48}, walkerSequences(walkCycleTime));
    _figure->setSequence(facing);

    const Box& screen = manager.game.device.screen;
    _pad = controls.add<Pad>(Point{100, screen.bottom() - 70});
    _button =
        controls.add<ImageButton>(Box::around({screen.right() - 92, screen.bottom() - 80}, buttonSize, buttonSize),
                                  ButtonOptions{.image = "assets/images/innergame/dpad/a_button.png",
                                                .pressedImage = "assets/images/innergame/dpad/a_button_over.png",
                                                .releaseAction = [this] { act(); }});
    // This hides the button, and so has to come after it is created.
    setActionObject({});
    timeline().everyFrame([this] { onUpdate(); });
}

std::optional<Player::Obstacle> Player::obstacle(Tile from, Point direction) const {
    auto found = obstacleAt(from + direction, from);
    if (direction.x == 0 || direction.y == 0) return found;
    // A diagonal must not cut a corner: going (1, -1) from (5, 5) needs (6, 4), (6, 5) and (5, 4)
    // all free.
    if (!found) found = obstacleAt(from + Point{direction.x, 0}, from);
    if (!found) found = obstacleAt(from + Point{0, direction.y}, from);
    return found;
}

std::optional<Player::Obstacle> Player::obstacleAt(Tile target, Tile from) const {
    const auto& engine = _manager.engine;
    for (const char* kind : {Actor::portalName, Actor::npcName}) {
        // One who is walking onto the tile holds it already, or the two would end up on one tile.
        for (const auto& sprite : engine.spritesBound(kind, target)) {
            auto* actor = static_cast<Actor*>(sprite.get());
            if (!actor->inactive) return Obstacle{actor};
        }
    }
    const auto isClosed = [&](const auto& tile) { return blocks(tile, target - from); };
    // A wall or the map's edge gives an obstacle without an actor, which stops the hero but leaves
    // the button nothing to act on.
    if (!engine.contains(target) || std::ranges::any_of(engine.tilePropertiesAt(target), isClosed)) return Obstacle{};
    return std::nullopt;
}

void Player::setActionObject(const Ref<Actor>& object) {
    _actionObject = object && object->answersButton() ? object : Ref<Actor>();
    _button->alpha = _actionObject ? buttonAlpha : 0;
}

void Player::disableDpad() {
    _pad->setEnabled(false);
    setActionObject({});
    stopPlayer();
}

void Player::onUpdate() {
    // The finger has to come down again after a conversation, so the hero does not walk off by
    // himself.
    if (_manager.dialogs.isActive()) _pad->release();
    if (!_actionObject || _actionObject->inactive) setActionObject({});
    if (_pad->direction() != Point{}) return push(_pad->direction());
    if (!isWalking()) rest(*_figure);
}

void Player::push(Point direction) {
    face(direction);
    const auto found = obstacle(tile(), direction);
    setActionObject(found ? found->actor : Ref<Actor>());
    // An obstacle prevents a new step but does not cut short the one under way. Holding the same
    // direction must not restart that step on each frame.
    if (found || (isWalking() && direction == _stepDirection)) return;

    // A turn is taken at once, from between tiles. Whole frames, so that no step ends with a short one.
    constexpr double frame = platform::Clock::frameTime;
    const Tile target = tile() + direction;
    // Time follows distance, so a diagonal takes about 1.4 times as long as a straight step.
    walkSpriteTo(target, std::round((target - exactTile()).length() * timePerTile / frame) * frame);
    _stepDirection = direction;
}

void Player::face(Point direction) {
    const char* upright = direction.y < 0 ? walkingUp : walkingDown;
    // On a diagonal, a figure already walking up or down the right way keeps doing so: from
    // walking up, (1, -1) stays up, but (1, 1) turns it right.
    const bool staysUpright = direction.x == 0 || (direction.y != 0 && _figure->sequence() == upright);
    const char* wanted = staysUpright ? upright : direction.x < 0 ? walkingLeft : walkingRight;
    // Playing the same sequence again on each frame would hold it at its beginning.
    if (_figure->sequence() != wanted) _figure->play(wanted);
}

void Player::act() {
    // A copy is needed, because the member is cleared below before the portal is used.
    const Ref<Actor> object = _actionObject;
    if (!object) return;
    if (object->name == Actor::npcName) return _manager.onObjectTouch(*object);
    setActionObject({});
    _manager.onPortalTouch(*object);
}

}
