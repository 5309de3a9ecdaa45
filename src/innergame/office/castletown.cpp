#include "game/flow.h"
#include "innergame/map.h"
#include "innergame/office/progress.h"
#include "innergame/townsfolk.h"

namespace nightfolio::innergame {
namespace {

constexpr Tile fortuneTable{10, 24};

/// The market town on the day of the celebration, where the fortune teller waits for the hero.
class CastleTown final : public InnerGameMap {
    using InnerGameMap::InnerGameMap;

    void loadMap() override {
        musicFadeIn(officeMusic);
        loadTileMap("castletown");
        iObjectsSetup();
        iPortalSetup();
        newPlayer(spawnPos());
        for (const NPCDefinition& person : townsfolk()) newNPC(person);
        if (game.record<OfficeLevel>().townEvent) {
            newNPC({"witch", "witch.png", fortuneTable, facingRight});
        } else {
            meetAtTheGate();
        }
        afterDialog("witch", [this] { game.flow.gotoInnerGameScene("innergame.fortune", Effect::fade, 0); });
    }

    void meetAtTheGate() {
        const auto witch = newNPC({.myName = "witch",
                                   .url = "witch.png",
                                   .tile = {18, 30},
                                   .path = {{18, 30}, {18, 23}, {9, 23}, {9, 24}, fortuneTable},
                                   .timeAnimation = 500,
                                   .speed = 300,
                                   .event = true});
        afterDialog("townEvent1", [=, this] {
            game.edit<OfficeLevel>().townEvent = true;
            witch->setEvent(true);
        });
        dialogs.show("townEvent1");
    }

    void portal(const std::string& name) override {
        if (name == "PortalCastleOutside") manager.loadNewMap("world", facingDown);
    }
};

const RegisterMap<CastleTown> registered{"innergame.office.castletown"};

}
}
