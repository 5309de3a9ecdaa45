/*
 * Fills the town map with its crowd and places the witch according to one saved flag. On a first
 * visit a conversation opens at once, and its end sends her walking to her table; later she is
 * already there. Talking to her leads to the fortune scene in both cases, because both versions of
 * her share a conversation name.
 */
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
        const bool isAtHerTable = game.record<OfficeLevel>().townEvent;
        if (isAtHerTable) newNPC({"witch", "witch.png", fortuneTable, facingRight});
        const Townsfolk people = townsfolk();
        for (const auto* group : {&people.sellersAndSentries, &people.strollers}) {
            for (const NPCDefinition& person : *group) newNPC(person);
        }
        const Ref<NPC> walkingWitch = isAtHerTable ? Ref<NPC>() : addWalkingWitch();
        for (const NPCDefinition& person : people.lateSentries) newNPC(person);
        // The opening talk waits until the townsfolk have been placed.
        if (walkingWitch) meetAtTheGate(walkingWitch);
        afterDialog("witch", [this] { game.flow.gotoInnerGameScene("innergame.fortune", Effect::fade, 0); });
    }

    Ref<NPC> addWalkingWitch() {
        return newNPC({.myName = "witch",
                       .url = "witch.png",
                       .tile = {18, 30},
                       .path = {{18, 30}, {18, 23}, {9, 23}, {9, 24}, fortuneTable},
                       .timeAnimation = 500,
                       .speed = 300,
                       .event = true});
    }

    void meetAtTheGate(const Ref<NPC>& witch) {
        afterDialog("townEvent1", [=, this] {
            // The flag is set before she sets off, so a hero who leaves while she is still walking
            // finds her at the table on his return.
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
