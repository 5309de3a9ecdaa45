/*
 * Runs the graveyard map, where walking three laps around the tomb makes it fall and opens the way
 * on. A check on every frame feeds the hero's position to the lap counter until the fall takes
 * over. The tomb's name decides where its dialog leads: to the rocks while it stands, to the
 * labyrinth once it has fallen.
 */
#include "game/achievements/achievements.h"
#include "game/flow.h"
#include "innergame/conference/lap_counter.h"
#include "innergame/conference/progress.h"
#include "innergame/map.h"

namespace nightfolio::innergame {
namespace {

constexpr Tile tombDoor{21, 11};
constexpr int lapsNeeded = 3;
constexpr double fallTime = 1000;

/// The witch's riddle, and the tomb that three laps bring down.
class Graveyard final : public InnerGameMap {
    using InnerGameMap::InnerGameMap;

    void loadMap() override {
        manager.restartMusic(conferenceMusic);
        loadTileMap("graveyard");
        newPlayer({21, 12});
        iObjectsSetup();
        _tomb = newNPC({.myName = "TombA",
                        .url = conferenceFolder + "tombsheet.png",
                        .tile = tombDoor,
                        .sequence = "tomb",
                        .timeAnimation = 800,
                        .isHuman = false,
                        .width = 92,
                        .height = 94,
                        .frames = 25});
        newNPC({"witch", "witch.png", {21, 14}, facingUp});
        afterDialog("TombA", [this] { game.flow.gotoInnerGameScene("innergame.rocks"); });
        afterDialog("TombB", [this] { manager.loadNewMap("labyrinth", facingDown); });

        // Once the fall is on record, it plays again on every load and no laps are watched. This
        // must come after the tomb is made, since fall() changes it.
        if (game.record<ConferenceLevel>().tombRaiser) return fall();
        _lapWatch = timeline.everyFrame([this] { watchLaps(); });
    }

    void watchLaps() {
        // The counter gets the offset from the door: the starting tile {21, 12} gives {0, 1}.
        _laps.pass(player->tile() - tombDoor);
        // The count is signed, so three laps either way will do.
        if (std::abs(_laps.count()) < lapsNeeded) return;
        // Without this, fall() would run again on the next frame.
        _lapWatch.cancel();
        fall();
    }

    void fall() {
        player->disableDpad();
        // The target is the hero's own tile, so a step caught midway ends squarely on it.
        player->walkSpriteTo(player->tile(), Player::timePerTile / 2);
        // What is left is a hole in the ground, which hides nobody.
        _tomb->drawOrder = -1;
        _tomb->myName = "TombB";
        _tomb->inactive = true;
        _tomb->animation("tombFalling");
        game.stage.play("assets/sounds/innergame/move.mp3");
        // Nine actors cover columns 20 to 22 and rows 9 to 11, with the door's tile in the middle
        // of the lowest row.
        for (const double column : {20, 21, 22}) {
            for (const double row : {9, 10, 11}) {
                engine.addMapSprite<Actor>(Actor::npcName, {column, row})->myName = "TombB";
            }
        }
        // The hero can't be steered, and the portals aren't set up here, until the fall has had
        // its 1000 ms.
        timeline.after(fallTime, [this] {
            player->enableDpad();
            iPortalSetup();
            game.achievements.unlock("achievementTombRaiser");
            game.edit<ConferenceLevel>().tombRaiser = true;
            // A fallen tomb wants no more laps.
            _laps = {};
        });
    }

    Ref<NPC> _tomb;
    /// Outlasts the map, so that a look at the rocks costs no laps.
    LapCounter _laps;
    FrameTick _lapWatch;
};

const RegisterMap<Graveyard> registered{"innergame.conference.graveyard"};

}
}
