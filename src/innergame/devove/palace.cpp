#include "game/flow.h"
#include "innergame/devove/progress.h"
#include "innergame/devove/pursuit.h"

namespace nightfolio::innergame {
namespace {

constexpr Tile inTheCorridor{26, 13};
constexpr Tile inTheLibrary{9, 29};
constexpr double panOutTime = 2000;
constexpr double runDelay = 2100;
constexpr double panBackTime = 1000;

/// The hero slips past eight patrols after the masked man, who shows himself twice on the way to the secret room.
class Palace final : public PursuitMap {
    using PursuitMap::PursuitMap;

    void loadMap() override {
        loadTileMap("palace");
        newPlayer(arrivalMark("PortalPrincessRoom"));
        iObjectsSetup();
        iPortalSetup();
        musicFadeIn(chaseMusic);
        setArrest("guards", facingDown);
        addSoliders();
        if (!_isIntruderOneSeen) _corridorIntruder = addMaskedMan(inTheCorridor);
        _libraryIntruder = addMaskedMan(inTheLibrary);
        _isIntruderTwoSeen = false;
        dialogs.show("guardsIntro");
        timeline.everyFrame([this] { onUpdate(); });
    }

    void addSoliders() {
        addGuard({"soldier1.png", {43, 6}, {35, 6}});
        _throneGuard = addGuard({"soldier2.png", {26, 7}, {26, 13}, !_isIntruderOneSeen});
        addGuard({"soldier3.png", {21, 21}, {32, 21}});
        addGuard({"soldier4.png", {32, 25}, {21, 25}});
        addGuard({"soldier1.png", {15, 13}, {12, 13}});
        addGuard({"soldier4.png", {36, 25}, {36, 22}});
        addGuard({"soldier1.png", {17, 21}, {12, 21}});
        addGuard({"soldier1.png", {26, 27}, {26, 20}});
    }

    Ref<NPC> addMaskedMan(Tile tile) {
        return newNPC({.myName = "maskedMan", .url = "masked_man.png", .tile = tile, .speed = 150});
    }

    void onUpdate() {
        const auto [x, y] = player->tile();
        if (!_isIntruderTwoSeen && y >= 26 && x <= 18) {
            _isIntruderTwoSeen = true;
            showIntruder(_libraryIntruder, "realIntruder2", {10, 27}, {9.5, 26});
        }
        if (!_isIntruderOneSeen && y >= 12 && y < 15 && x <= 37) {
            _isIntruderOneSeen = true;
            showIntruder(_corridorIntruder, "realIntruder", {26, 14}, {26, 25});
        }
    }

    /// The hero stands and watches while the masked man runs to `goal` and is gone.
    void showIntruder(const Ref<NPC>& intruder, const std::string& dialog, Tile view, Tile goal) {
        const Action vanish = [=, this] {
            intruder.remove();
            engine.panCameraTo(player, panBackTime, [this] { player->enableDpad(); });
        };
        afterDialog(dialog, [=, this] {
            engine.panCameraTo(view, panOutTime);
            timeline.after(runDelay, [=, this] {
                intruder->move(goal, vanish);
                _throneGuard->setEventToNil();
            });
        });
        player->disableDpad();
        dialogs.show(dialog);
    }

    void portal(const std::string& name) override {
        if (name == "PortalPrincessBalcony") manager.loadNewMap("princess_balcony", facingUp);
        if (name == "PortalSecretRoom") game.flow.gotoInnerGameScene("innergame.falling");
    }

    bool shouldSavePosition() const override { return false; }

    void destroyMap(const std::string&) override {
        if (const auto alarm = manager.mapData.extract(palaceAlarms)) {
            game.stage.stop(std::any_cast<Channel>(alarm.mapped()));
        }
    }

    /// Lasts the run: a hero who has to try again is spared the first scene.
    bool _isIntruderOneSeen = false;
    bool _isIntruderTwoSeen = false;
    Ref<NPC> _corridorIntruder;
    Ref<NPC> _libraryIntruder;
    Ref<NPC> _throneGuard;
};

const RegisterMap<Palace> registered{"innergame.devove.palace"};

}
}
