/*
 * Moves characters from a callback that runs each frame: it settles an arrival, picks the next
 * leg, takes a step of at most one tile, and then lets a guard look ahead. `move` merely stores a
 * goal, and the walking follows in later frames. Callbacks are taken out of their members before
 * they run, so they can start a new walk or remove the character. The hero can hold a step up, in
 * which case it is tried again on the next frame.
 */
#include "innergame/npc.h"

#include "innergame/manager.h"

namespace nightfolio::innergame {
namespace {

constexpr double sightRange = 3;
constexpr int grazingPoses = 4;

std::vector<int> statueToHumanFrames() {
    std::vector<int> frames{5, 5, 5, 5, 6, 5, 5, 5, 7};
    // The 55 frames mostly hold 5, with short flickers to 6 and 7, before the run up to 12. They
    // share the time of one pass.
    for (int shudder = 0; shudder < 3; ++shudder) frames.insert(frames.end(), {5, 5, 5, 5, 5, 5, 5, 6, 5, 5, 5, 7});
    frames.insert(frames.end(), {5, 5, 5, 6, 7, 8, 9, 10, 11, 12});
    return frames;
}

std::vector<FrameSequence> sequencesOf(const NPCDefinition& definition) {
    const double time = definition.timeAnimation;
    auto all = definition.isHuman ? walkerSequences(time) : walkerSequences(time, 9, 5, 13, 1);
    // It goes in front because the first sequence is the fallback, and its single frame 1 fits
    // even the smallest sheet.
    all.insert(all.begin(), {"still", {1}, time, 1});
    if (definition.isHuman) {
        all.push_back({"StatueToHuman", statueToHumanFrames(), time, 1});
    } else {
        all.insert(all.end(), {{"eat1", frameRange(17, 20), time},
                               {"eat2", frameRange(21, 24), time},
                               {"eat3", frameRange(25, 28), time},
                               {"eat4", frameRange(29, 32), time},
                               {"cloud", frameRange(1, 3), time},
                               {"tomb", {1}, time, 1},
                               {"tombFalling", frameRange(1, 25), time, 1},
                               {"theend", frameRange(1, 30), time, 1},
                               {"skeleton", frameRange(1, 12), time, 1},
                               {"rockssheetA", {1}, time, 1},
                               {"rockssheetB", {2}, time, 1},
                               {"rockssheetC", {3}, time, 1}});
    }
    // Sequences that reach past the sheet are dropped: an animal with 16 frames keeps "skeleton",
    // which ends at 12, but loses "eat1", which ends at 20.
    std::erase_if(all, [&](const FrameSequence& each) { return std::ranges::max(each.frames) > definition.frames; });
    return all;
}

int signOf(double value) {
    return (value > 0) - (value < 0);
}

const char* walkToward(Point way) {
    // A tie goes to the side: a way of (2, -2) plays the walk to the right.
    if (std::abs(way.x) >= std::abs(way.y)) return way.x < 0 ? walkingLeft : walkingRight;
    return way.y < 0 ? walkingUp : walkingDown;
}

}

NPC::NPC(platform::Display& display, InnerGameManager& manager, NPCDefinition definition)
    : Actor(display), _manager(manager), _definition(std::move(definition)) {
    const std::string& url = _definition.url;
    const SpriteSheet sheet{url.find('/') == url.npos ? charactersFolder + url : url, _definition.width,
                            _definition.height};
    myName = _definition.myName;
    _figure = addFigure<Sprite>(sheet, sequencesOf(_definition));
    _figure->play(_definition.sequence);
    _behaviour = timeline().everyFrame([this] { onUpdate(); });
}

void NPC::move(Tile goal, Action onArrival) {
    // A walk that is replaced loses its callback without a call.
    stopSpriteMove();
    _legEnd = goal;
    _onArrival = std::move(onArrival);
}

void NPC::stopnpc() {
    stopSpriteMove();
    _legEnd.reset();
    _onArrival = {};
    rest(*_figure);
}

void NPC::setGuard(Action onSight) {
    _onSight = std::move(onSight);
    // The cone stays empty until the first step turns it. Its presence also stops the guard from
    // answering the button, even once the callback has been used.
    _cone = add<DisplayGroup>();
    _cone->toBack();
}

void NPC::onRemoved() {
    _onArrival = _onSight = {};
    Actor::onRemoved();
}

void NPC::onUpdate() {
    if (!isWalking()) walkOn();
    if (isGuard()) watch();
}

void NPC::walkOn() {
    if (_definition.stopEnabled && _manager.dialogs.currentName() == myName) return rest(*_figure);
    // Positions are fractions while walking, so arrival is tested with a small margin. The
    // callback may remove the character, hence the checks below.
    if (_legEnd && (*_legEnd - exactTile()).length() < 1e-6) arrive();
    if (!_legEnd && !isRemoved()) takeNextLeg();
    if (_legEnd && !isRemoved()) step();
}

void NPC::arrive() {
    _legEnd.reset();
    _idleUntil = timeline().now() + _definition.timeIdle;
    const bool isPatrolling = !_definition.event && _definition.path.size() > 1;
    if (!isPatrolling) {
        rest(*_figure);
    } else if (!_definition.isHuman) {
        animation("eat" + std::to_string(_manager.game.random.integer(1, grazingPoses)));
    }
    // The leg was cleared above and the callback is moved out first, so a `move` made inside it is
    // not lost.
    if (const Action onArrival = std::exchange(_onArrival, {})) onArrival();
}

void NPC::takeNextLeg() {
    const auto& path = _definition.path;
    if (_definition.event) {
        // An event path runs once, from its second point to its end. A patrol wraps instead: four
        // points are visited as 1, 2, 3, 0, 1.
        if (_isEventOn && _pathIndex < path.size()) move(path[_pathIndex++]);
    } else if (path.size() > 1 && timeline().now() >= _idleUntil) {
        move(path[_pathIndex++ % path.size()]);
    }
}

void NPC::step() {
    const Point way = *_legEnd - exactTile();
    // A way of (5, -2) gives two diagonal steps and then three straight ones. A remainder under
    // one tile becomes a shorter step with its time cut to match.
    const Point stride{std::clamp(way.x, -1.0, 1.0), std::clamp(way.y, -1.0, 1.0)};
    if (stride == Point{}) return;
    const Tile next = exactTile() + stride;
    if (_figure->sequence() != walkToward(way)) animation(walkToward(way));

    const Ref<Player>& player = _manager.getPlayer();
    if (player && answersButton() && isHeldUpByPlayer(next)) {
        // Whoever walks up to the hero can be talked to.
        if (next == player->tile() && !player->getActionObject() && player->isDpadEnabled()) {
            player->setActionObject(this);
        }
        return rest(*_figure);
    }
    // Walking on withdraws the offer to talk, or the button would still reach someone who has
    // left.
    if (player && player->getActionObject().get() == this) player->setActionObject({});
    _heading = {signOf(stride.x), signOf(stride.y)};
    walkSpriteTo(next, _definition.speed * std::max(std::abs(stride.x), std::abs(stride.y)));
    if (_cone) turnCone();
}

bool NPC::isHeldUpByPlayer(Tile next) const {
    const Player& player = *_manager.getPlayer();
    const Point toPlayer = player.tile() - tile(), way = next - tile();
    // A hero directly beside the character holds it up from any side, even from behind.
    if (toPlayer.length() <= 1 || next == player.tile() || next == player.destination()) return true;
    const bool isInLine = (toPlayer.x == 0 && way.x == 0) || (toPlayer.y == 0 && way.y == 0);
    // Two tiles off, he must be straight ahead: for a step right, (2, 0) gives a product of 2 and
    // stops it, while (-2, 0) gives -2 and does not.
    return isInLine && toPlayer.length() <= 2 && toPlayer.x * way.x + toPlayer.y * way.y > 0;
}

void NPC::turnCone() {
    const bool isAcross = _heading.x != 0;
    _cone->clearChildren();
    if (isAcross) {
        _cone->add<Picture>("assets/images/innergame/devove/view.png", Box{0, -30, 100, 30});
    } else {
        _cone->add<Picture>("assets/images/innergame/devove/view2.png", Box{-15, -100, 30, 100});
    }
    _cone->y = _heading.y < 0 ? -15 : -10;
    // The pictures point right and up, so left and down are made by mirroring. A diagonal heading
    // uses the picture across.
    _cone->xScale = _heading.x < 0 ? -1 : 1;
    _cone->yScale = _heading.y > 0 && !isAcross ? -1 : 1;
}

void NPC::watch() {
    const Ref<Player>& player = _manager.getPlayer();
    if (!player || !isWalking()) return;
    const Point toPlayer = player->tile() - tile();
    // With the heading (1, 0), a hero at (3, 0) is seen, but one at (3, 1) or (4, 0) is not.
    const bool isAhead = Point{signOf(toPlayer.x), signOf(toPlayer.y)} == _heading && toPlayer.x * toPlayer.y == 0;
    if (!isAhead || toPlayer.length() > sightRange) return;
    // Only the cone across goes: the one along a column stays to show where he looked.
    if (_heading.x != 0) _cone->isVisible = false;
    stopnpc();
    _behaviour.cancel();
    player->disableDpad();
    // Emptying the member first means that the guard no longer counts as one when the callback
    // runs.
    std::exchange(_onSight, {})();
}

}
