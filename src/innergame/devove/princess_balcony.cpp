/*
 * Shows the balcony before or after the alarm, according to the recorded `princessDialogBalcony`.
 * On a first visit the end of the first talk sets that flag, rings the bell, changes the music and
 * brings the princess to the hero; later visits begin with her there and the chase music on, but
 * ring no bell. Leaving decides what becomes of the bell.
 */
#include "innergame/devove/progress.h"
#include "innergame/map.h"

namespace nightfolio::innergame {
namespace {

constexpr Tile atTheRail{5, 8};
constexpr Tile besideTheHero{5, 9};

/// The princess has barely greeted the hero when the castle's alarm rings.
class PrincessBalcony final : public InnerGameMap {
    using InnerGameMap::InnerGameMap;

    void loadMap() override {
        const bool isFirstVisit = !game.record<DevoveLevel>().princessDialogBalcony;
        loadTileMap("balcony");
        newPlayer({5, 10}, isFirstVisit ? facingUp : "");
        engine.placeCamera({8, 6});
        iObjectsSetup();
        iPortalSetup();
        if (isFirstVisit) return greet();
        newNPC({"PB_Phase2", "princess.png", besideTheHero});
        musicFadeIn(chaseMusic);
    }

    void greet() {
        const auto princess = newNPC({.myName = "PB_Phase2",
                                      .url = "princess.png",
                                      .tile = atTheRail,
                                      .sequence = facingUp,
                                      .timeAnimation = 500,
                                      .speed = 1000,
                                      .timeIdle = 500});
        musicFadeIn("assets/sounds/innergame/wind.mp3");
        // The princess is captured by value, because this runs after greet has returned.
        afterDialog("PB_Phase1", [=, this] {
            game.edit<DevoveLevel>().princessDialogBalcony = true;
            _alarm = game.stage.play("assets/sounds/innergame/alarm_bell.mp3");
            musicFadeIn(chaseMusic);
            dialogs.show("PB_Phase2");
            princess->move(besideTheHero);
        });
        dialogs.show("PB_Phase1");
    }

    void portal(const std::string& name) override {
        if (name == "PortalPrincessRoom") manager.loadNewMap("palace", facingDown);
    }

    void destroyMap(const std::string& nextName) override {
        // Emptied on leaving, so that a later visit, which rings nothing, does not pass on an old
        // channel.
        const Channel alarm = std::exchange(_alarm, {});
        if (nextName == "palace") {
            // The bell rings on in the palace, which takes the channel out of the map data and
            // stops it when it is left in its turn.
            manager.mapData[palaceAlarms] = alarm;
        } else {
            game.stage.stop(alarm);
        }
    }

    Channel _alarm;
};

const RegisterMap<PrincessBalcony> registered{"innergame.devove.princess_balcony"};

}
}
