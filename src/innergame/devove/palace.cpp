#include "game/flow.h"
#include "innergame/devove/progress.h"
#include "innergame/devove/pursuit.h"

namespace nightfolio::innergame {
namespace {

constexpr Tile inTheCorridor{26, 13};
constexpr Tile inTheLibrary{9, 29};
/// Out of sight after his first run, and off the map after his second.
constexpr Tile pastTheCorridor{9, 30};
constexpr Tile pastTheLibrary{9, 80};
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
        _isIntruderTwoSeen = _isIntruderTwoWalking = false;
        setArrest("guards", facingDown);
        _maskedMan = newNPC({.myName = "maskedMan",
                             .url = "masked_man.png",
                             .tile = _isIntruderOneSeen ? inTheLibrary : inTheCorridor,
                             .speed = 150});
        addSoliders();
        afterDialog("realIntruder", [this] {
            engine.panCameraTo({26, 14}, panOutTime);
            timeline.after(runDelay, [this] {
                _maskedMan->move({26, 25});
                _throneGuard->setEventToNil();
            });
        });
        afterDialog("realIntruder2", [this] {
            engine.panCameraTo({10, 27}, panOutTime);
            timeline.after(runDelay, [this] {
                _maskedMan->move({9.5, 24});
                _isIntruderTwoWalking = true;
            });
        });
        dialogs.show("guardsIntro");
        timeline.everyFrame([this] { onUpdate(); });
    }

    void addSoliders() {
        addGuard({"soldier1.png", {43, 6}, {35, 6}});
        _throneGuard = addGuard({"soldier2.png", {26, 7}, {26, 13}, !_isIntruderOneSeen});
        addGuard({"soldier3.png", {21, 21}, {32, 21}});
        addGuard({"soldier4.png", {32, 25}, {21, 25}});
        addGuard({"soldier1.png", {15, 13}, {12, 13}, false, facingLeft});
        addGuard({"soldier4.png", {36, 25}, {36, 22}, false, walkingLeft});
        addGuard({"soldier1.png", {17, 21}, {12, 21}, false, walkingRight});
        addGuard({"soldier1.png", {26, 27}, {26, 20}, false, facingUp});
    }

    void onUpdate() {
        const auto [x, y] = player->tile();
        if (!_isIntruderTwoSeen && y >= 26 && x <= 18) {
            _isIntruderTwoSeen = true;
            player->disableDpad();
            _maskedMan->stopnpc();
            _maskedMan->placeAt(inTheLibrary);
            _maskedMan->alpha = 1;
            dialogs.show("realIntruder2");
        }
        if (_isIntruderTwoWalking && _maskedMan->tile().y <= 26) {
            _isIntruderTwoWalking = false;
            vanish(pastTheLibrary);
        }
        if (!_isIntruderOneSeen && y >= 12 && y < 15 && x <= 37) {
            _isIntruderOneSeen = true;
            player->disableDpad();
            dialogs.show("realIntruder");
        }
        // Also on the first frame after an arrest that came before he was gone.
        if (_isIntruderOneSeen && !_isIntruderOneFinished && _maskedMan->tile().y >= 25) {
            _isIntruderOneFinished = true;
            vanish(pastTheCorridor);
        }
    }

    /// The camera comes back to the hero, who may walk on once it is there, but finds nobody to talk to.
    void vanish(Tile hidingPlace) {
        engine.panCameraTo(player, panBackTime, [this] { player->enableDpad(); });
        _maskedMan->stopnpc();
        _maskedMan->placeAt(hidingPlace);
        _maskedMan->alpha = 0;
        dialogs.markBusy();
        _throneGuard->setEventToNil();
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

    // These two last until a new game: a hero who has to try again is spared the first scene.
    bool _isIntruderOneSeen = false;
    bool _isIntruderOneFinished = false;
    // The second scene plays again at every load.
    bool _isIntruderTwoSeen = false;
    bool _isIntruderTwoWalking = false;
    Ref<NPC> _maskedMan;
    Ref<NPC> _throneGuard;
};

const RegisterMap<Palace> registered{"innergame.devove.palace"};

}
}
