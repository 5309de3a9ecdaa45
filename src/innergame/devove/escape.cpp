/*
 * Runs a river chase in which the swimmer is carried along by himself and the player chooses only
 * his lane. Two dialogs lead to startRun, which sends the soldiers off, lays a touch area over the
 * screen and starts the frame tick. Each frame renews his walk downstream and tests the tile at
 * his head, while touches change `_lane` and take over the walk for a moment. Both outcomes, hit
 * and finish, begin with endRun.
 */
#include "game/achievements/achievements.h"
#include "game/ui/ui.h"
#include "innergame/devove/progress.h"
#include "innergame/devove/pursuit.h"
#include "innergame/devove/swimmer.h"

namespace nightfolio::innergame {
namespace {

using platform::console::print;

constexpr double laneWidth = 0.7;
constexpr double swipeDistance = 50;
constexpr double laneChangeTime = 200;
/// The swimmer is always headed this many tiles downstream, to be there in this time.
constexpr double reach = 15;
// Fifteen tiles in 5000 ms make 3 tiles a second. A change of lane covers half a tile in 200 ms,
// 2.5 tiles a second, so he hardly slows; changing one of these four numbers alone shifts that
// balance.
constexpr double reachTime = 5000;
constexpr double soldiersEnd = 100;
constexpr double finishColumn = 103;
constexpr double fadeTime = 1000;

/// The river carries the hero past rocks, which he dodges by swiping between three lanes.
class Escape final : public PursuitMap {
    using PursuitMap::PursuitMap;

    void loadMap() override {
        print("loading map");
        loadTileMap("escape");
        const Tile start = arrivalMark("MinigameCheckPoint1");
        _middleRow = start.y - 0.5;
        // Cleared at each load, so that a lane, a swipe or a touch from an earlier run does not
        // carry over into this one.
        _lane = 0;
        _isChangingLane = false;
        _referenceHeight.reset();
        _swimmer = engine.addMapSprite<Swimmer>("player", {start.x, _middleRow}, Swimmer::Stroke::crawl);
        engine.placeCamera(start - Point{0, 2});
        engine.followSprite(_swimmer);
        _soldiers = {newNPC({"soldier", "soldier3.png", start - Point{0.5, 3}, facingDown, {}, 250, 335}),
                     newNPC({"soldier", "soldier4.png", start - Point{0.3, 4}, facingLeft, {}, 200, 345})};
        manager.restartMusic(chaseMusic);
        afterDialog("story", [this] { dialogs.show("instructions"); });
        afterDialog("instructions", [this] { startRun(); });
        dialogs.show("story");
    }

    void startRun() {
        for (const auto& soldier : _soldiers) soldier->move({soldiersEnd, soldier->tileY()});
        _swipeArea = game.ui.newTouchFullScreen([this](const TouchEvent& event) {
            onTouch(event);
            return true;
        });
        layer->insert(_swipeArea);
        _run = timeline.everyFrame([this] { onUpdate(); });
    }

    void onUpdate() {
        // The goal is reckoned anew from where he is now, so he never reaches it and his pace
        // stays even. During a change of lane this must hold back, or the next frame would replace
        // the short walk sideways.
        if (!_isChangingLane) _swimmer->walkSpriteTo(downstream(reach), reachTime);
        const Tile tile = _swimmer->checkPoint();
        // Tested before the obstacles, so reaching column 103 wins even if something lies on that
        // tile.
        if (tile.x >= finishColumn) return finish();
        if (isObstacle(tile)) hit();
    }

    /// A rock, unless the exit's tile lies over it on an earlier layer, or anyone in the water.
    bool isObstacle(Tile tile) const {
        const std::string where =
            std::to_string(static_cast<int>(tile.x)) + " y:" + std::to_string(static_cast<int>(tile.y));
        for (const auto& properties : engine.tilePropertiesAt(tile)) {
            if (properties["bodyType"] == "static") {
                print("Obstacle detected at: x:" + where);
                return true;
            }
            if (properties["portal"] == "exit") break;
        }
        if (engine.spritesAt(Actor::npcName, tile).empty()) return false;
        print("NPC detected at: x:" + where);
        return true;
    }

    void onTouch(const TouchEvent& event) {
        if (event.isDown()) {
            _referenceHeight = event.position.y;
            print("Initial position = " + std::to_string(event.position.y));
            // A new finger need not wait for the last change of lane to end.
            _isChangingLane = false;
        }
        // The height is empty until the first press after a load, so a finger that was already
        // down cannot steer.
        if (!event.isMove() || !_referenceHeight || _isChangingLane) return;
        const double drag = event.position.y - *_referenceHeight;
        // A drag of 60 from lane 0 gives 0 + 1 - 0, lane 1, and one of -60 gives lane -1; exactly
        // 50 changes nothing. The height is not moved along, so a finger held 60 below it in lane
        // -1 goes to lane 0 and, at its next move after that change has ended, to lane 1.
        const int lane = std::clamp(_lane + (drag > swipeDistance) - (drag < -swipeDistance), -1, 1);
        if (lane == _lane) return;
        _lane = lane;
        _isChangingLane = true;
        _swimmer->walkSpriteTo(downstream(0.5), laneChangeTime, [this] { _isChangingLane = false; });
    }

    // With a middle row of 19.5 the lanes lie at rows 18.8, 19.5 and 20.2.
    Tile downstream(double tiles) const { return {_swimmer->exactTile().x + tiles, _middleRow + _lane * laneWidth}; }

    void endRun() {
        _run.cancel();
        _swipeArea.remove();
    }

    void hit() {
        endRun();
        // Nothing here clears this again, and finish reads it, so the Master achievement needs a
        // finish with no hit recorded before it.
        game.edit<DevoveLevel>().escapeHit = true;
        _swimmer->stopSpriteMove();
        _swimmer->figure()->pause();
        for (const auto& soldier : _soldiers) soldier->stopnpc();
        game.stage.stopBackgroundMusic();
        game.stage.play("assets/sounds/game/innergame/game_over.mp3");
        // With no deaf time, a tap restarts the run even while the words are still fading in.
        showTryAgain("", 0);
    }

    /// Saved on leaving, though the run always starts again at its check point.
    std::optional<Tile> heroTile() const override { return _swimmer ? std::optional(_swimmer->tile()) : std::nullopt; }

    void finish() {
        endRun();
        game.achievements.unlock("achievementRockDodger");
        if (!game.record<DevoveLevel>().escapeHit) game.achievements.unlock("achievementRockDodgerMaster");
        musicFadeOut(fadeTime);
        manager.loadNewMap("worldPrisonExit", "", fadeTime);
    }

    Ref<Swimmer> _swimmer;
    std::vector<Ref<NPC>> _soldiers;
    Ref<Rect> _swipeArea;
    FrameTick _run;
    double _middleRow = 0;
    /// -1 is the top lane and 1 the bottom one.
    int _lane = 0;
    bool _isChangingLane = false;
    /// Where the finger came down.
    std::optional<double> _referenceHeight;
};

const RegisterMap<Escape> registered{"innergame.devove.escape"};

}
}
