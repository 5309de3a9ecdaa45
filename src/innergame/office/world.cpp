/*
 * Builds the open country between two other maps, with standing soldiers and two patrolling
 * animals, and rewards the end of the chicken's conversation with an achievement. The portals lead
 * to the farmhouse and the town.
 */
#include "game/achievements/achievements.h"
#include "innergame/map.h"
#include "innergame/office/progress.h"

namespace nightfolio::innergame {
namespace {

/// The kingdom between the farm and the town. Soldiers close every other road.
class World final : public InnerGameMap {
    using InnerGameMap::InnerGameMap;

    void loadMap() override {
        musicFadeIn(officeMusic);
        loadTileMap("world");
        iObjectsSetup();
        iPortalSetup();
        newPlayer(spawnPos());
        setNPC();
        afterDialog("chicken", [this] { game.achievements.unlock("achievementTheChickenChaser"); });
    }

    void setNPC() {
        // These three share one conversation, and having no path they stay where they are.
        newNPC({"noPassSoldier", "soldier1.png", {40, 75}, facingUp});
        newNPC({"noPassSoldier", "soldier2.png", {69, 49}, facingLeft});
        newNPC({"noPassSoldier", "soldier3.png", {26, 20}});
        newNPC({"welcomeToCastleSoldier", "soldier2.png", {38, 62}});
        newNPC({"welcomeToCastleSoldier2", "soldier4.png", {42, 62}});
        addAnimal(32, {"chicken", "chicken.png", {58, 70}, facingDown, {{58, 70}, {58, 72}, {46, 72}, {46, 70}}});
        // At 1200 ms a step, the 16 tiles to the other end take about 19 seconds.
        addAnimal(96, {"cows", "cow.png", {34, 63}, facingDown, {{34, 63}, {18, 63}}, 500, 1200});
    }

    void addAnimal(int size, NPCDefinition animal) {
        // Five seconds at each point leave time to graze. The 32 frames matter too: with fewer,
        // the last grazing sequence, which ends at 32, would be dropped.
        animal.timeIdle = 5000;
        animal.stopEnabled = true;
        animal.isHuman = false;
        animal.width = animal.height = size;
        animal.frames = 32;
        newNPC(animal);
    }

    void portal(const std::string& name) override {
        if (name == "PortalHome1") manager.loadNewMap("myhouse", facingUp);
        if (name == "PortalCastleInside") manager.loadNewMap("castletown", facingUp);
    }
};

const RegisterMap<World> registered{"innergame.office.world"};

}
}
