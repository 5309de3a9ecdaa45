#include "game/achievements/achievements.h"
#include "innergame/devove/progress.h"
#include "innergame/devove/pursuit.h"

namespace nightfolio::innergame {
namespace {

constexpr Tile meetingPlace{32, 17};
constexpr Tile corridorEnd{21, 17};
constexpr Tile hallDoor{21, 19};
constexpr double panTime = 1000;

/// The masked man holds the jailers off while the hero creeps past three patrols to the drain.
class SecondPrison final : public PursuitMap {
    using PursuitMap::PursuitMap;

    void loadMap() override {
        loadTileMap("prison_2");
        newPlayer({35, 6});
        iObjectsSetup();
        iPortalSetup();
        newNPC({"kingD1", "king(prisioner).png", {37, 6}, facingLeft});
        setArrest("soldier", facingLeft, [this] { game.edit<DevoveLevel>().prison2Found = true; });
        addGuard({"soldier4.png", {9, 9}, {25, 9}});
        addGuard({"soldier2.png", {12, 11}, {18, 11}});
        addGuard({"soldier2.png", {18, 10}, {24, 10}});
        manager.restartMusic(chaseMusic);
        game.record<DevoveLevel>().prisonAnim1 ? addFightCloud() : meetMaskedMan();
    }

    void meetMaskedMan() {
        _maskedMan = newNPC(
            {.myName = "maskedMan", .url = "masked_man.png", .tile = meetingPlace, .sequence = facingUp, .speed = 200});
        const auto soldier = [this](const char* url, Tile tile) {
            return newNPC({.myName = "soldier", .url = url, .tile = tile, .sequence = facingUp, .timeAnimation = 800});
        };
        _soldiers = {soldier("soldier1.png", {23, 20}), soldier("soldier2.png", {19, 20}),
                     soldier("soldier3.png", {22, 22}), soldier("soldier4.png", {20, 22}),
                     soldier("soldier2.png", {21, 21})};
        engine.panCameraTo(meetingPlace, panTime);
        afterDialog("prisonD1", [this] {
            _maskedMan->move(corridorEnd, [this] { _maskedMan->move(hallDoor, [this] { scuffle(); }); });
            engine.panCameraTo(corridorEnd, panTime);
            game.edit<DevoveLevel>().prisonAnim1 = true;
            dialogs.show("prisonD2");
        });
        afterDialog("prisonD2", [this] { startFight(); });
        dialogs.show("prisonD1");
    }

    void scuffle() {
        panBack();
        _maskedMan->animation(walkingDown);
        for (const auto& soldier : _soldiers) soldier->animation(walkingUp);
    }

    void startFight() {
        // A quick reader gets here before the scuffle, which would have brought the camera back.
        if (_maskedMan->exactTile() != hallDoor) panBack();
        _maskedMan.remove();
        for (const auto& soldier : _soldiers) soldier.remove();
        addFightCloud();
    }

    void panBack() { engine.panCameraTo(player, panTime / 2); }

    /// The tile map closes the way through it.
    void addFightCloud() {
        const auto cloud = newNPC({.myName = "fightCloud",
                                   .url = "assets/images/innergame/prision/cloudfight.png",
                                   .tile = {21, 21},
                                   .sequence = "cloud",
                                   .timeAnimation = 800,
                                   .isHuman = false,
                                   .width = 114,
                                   .height = 114,
                                   .frames = 3});
        cloud->inactive = true;
    }

    void portal(const std::string&) override {
        game.achievements.unlock("achievementTheShadow");
        if (!game.record<DevoveLevel>().prison2Found) game.achievements.unlock("achievementTheShadowMaster");
        manager.loadNewMap("escape");
    }

    Ref<NPC> _maskedMan;
    std::vector<Ref<NPC>> _soldiers;
};

const RegisterMap<SecondPrison> registered{"innergame.devove.prison_2"};

}
}
