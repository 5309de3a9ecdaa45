#include "game/achievements/achievements.h"
#include "innergame/devove/progress.h"
#include "innergame/devove/pursuit.h"

namespace nightfolio::innergame {
namespace {

constexpr Tile meetingPlace{32, 17};
constexpr Tile corridorEnd{21, 17};
constexpr Tile hallDoor{21, 19};
constexpr Tile fight{21, 21};
constexpr double panTime = 1000;
/// How far the masked man and the soldiers are sent while the fight goes on unseen.
constexpr Point outOfTheWay{0, 20};

/// Stands in the hero's way, and answers nobody.
struct Blocker final : Actor {
    using Actor::Actor;
    bool answersButton() const override { return false; }
};

/// The masked man holds the jailers off while the hero creeps past three patrols to the drain.
class SecondPrison final : public PursuitMap {
    using PursuitMap::PursuitMap;

    void loadMap() override {
        _hasTurnedDown = _hasScuffleBegun = false;
        loadTileMap("prison_2");
        newPlayer({35, 6});
        iObjectsSetup();
        iPortalSetup();
        newNPC({"kingD1", "king(prisioner).png", {37, 6}, facingLeft});
        setArrest("soldier", facingLeft, [this] { game.edit<DevoveLevel>().prison2Found = true; });
        _maskedMan = newNPC({.myName = "maskedMan",
                             .url = "masked_man.png",
                             .tile = meetingPlace,
                             .sequence = facingUp,
                             .speed = 200,
                             .timeIdle = 500,
                             .event = true});
        const auto soldier = [this](const char* url, Tile tile) {
            return newNPC({.myName = "soldier",
                           .url = url,
                           .tile = tile,
                           .sequence = facingUp,
                           .timeAnimation = 800,
                           .speed = 500});
        };
        _soldiers = {soldier("soldier1.png", {23, 20}), soldier("soldier2.png", {19, 20}),
                     soldier("soldier3.png", {22, 22}), soldier("soldier4.png", {20, 22}),
                     soldier("soldier2.png", fight),    soldier("soldier2.png", fight)};
        addGuard({"soldier4.png", {9, 9}, {25, 9}, false, walkingRight});
        addGuard({"soldier2.png", {12, 11}, {18, 11}, false, walkingRight});
        addGuard({"soldier2.png", {18, 10}, {24, 10}, false, walkingRight});
        manager.restartMusic(chaseMusic);
        game.record<DevoveLevel>().prisonAnim1 ? startFight() : meetMaskedMan();
        timeline.everyFrame([this] { onUpdate(); });
    }

    void meetMaskedMan() {
        engine.panCameraTo(meetingPlace, panTime);
        afterDialog("prisonD1", [this] {
            _maskedMan->move(corridorEnd);
            engine.panCameraTo(corridorEnd, panTime);
            game.edit<DevoveLevel>().prisonAnim1 = true;
            dialogs.show("prisonD2");
        });
        afterDialog("prisonD2", [this] {
            // A quick reader gets here before the scuffle, which would have brought the camera back.
            if (!_hasScuffleBegun) panBack();
            startFight();
        });
        dialogs.show("prisonD1");
    }

    /// Hidden or not, the masked man turns down at the corridor's end and scuffles at the hall's door.
    void onUpdate() {
        const Tile at = _maskedMan->exactTile();
        if (at == corridorEnd && !std::exchange(_hasTurnedDown, true)) _maskedMan->move(hallDoor);
        if (at == hallDoor && !_hasScuffleBegun) {
            _hasScuffleBegun = true;
            panBack();
            _maskedMan->animation(walkingDown);
            // The last stands behind the others, and only watches.
            for (size_t each = 0; each + 1 < _soldiers.size(); ++each) _soldiers[each]->animation(walkingUp);
        }
    }

    /// Those in it are hidden by the cloud and walk on unseen, and nobody gets through.
    void startFight() {
        const auto cloud = newNPC({.myName = "fightCloud",
                                   .url = "assets/images/innergame/prision/cloudfight.png",
                                   .tile = fight,
                                   .sequence = "cloud",
                                   .timeAnimation = 800,
                                   .isHuman = false,
                                   .width = 114,
                                   .height = 114,
                                   .frames = 3});
        cloud->inactive = true;
        for (const double column : {20, 21, 22}) {
            for (const double row : {19, 20, 21}) {
                engine.addMapSprite<Blocker>(Actor::npcName, Tile{column, row})->myName = "TombB";
            }
        }
        const auto sendAway = [](const Ref<NPC>& fighter) {
            fighter->alpha = 0;
            fighter->move(fighter->tile() + outOfTheWay);
        };
        sendAway(_maskedMan);
        for (const auto& soldier : _soldiers) sendAway(soldier);
    }

    void panBack() { engine.panCameraTo(player, panTime / 2); }

    void portal(const std::string& name) override {
        if (name != "MinigameCheckPoint1") return;
        game.achievements.unlock("achievementTheShadow");
        if (!game.record<DevoveLevel>().prison2Found) game.achievements.unlock("achievementTheShadowMaster");
        manager.loadNewMap("escape");
    }

    Ref<NPC> _maskedMan;
    std::vector<Ref<NPC>> _soldiers;
    /// Not kept: each load begins before them.
    bool _hasTurnedDown = false;
    bool _hasScuffleBegun = false;
};

const RegisterMap<SecondPrison> registered{"innergame.devove.prison_2"};

}
}
