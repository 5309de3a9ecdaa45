/*
 * Loads the labyrinth with the hero at tile {2, 2} and leads on to the temple map through one
 * portal.
 */
#include "innergame/conference/progress.h"
#include "innergame/map.h"

namespace nightfolio::innergame {
namespace {

/// The catacombs between the tomb and the temple.
class Labyrinth final : public InnerGameMap {
    using InnerGameMap::InnerGameMap;

    void loadMap() override {
        manager.restartMusic(conferenceMusic);
        loadTileMap("labyrinth");
        newPlayer({2, 2});
        iObjectsSetup();
        iPortalSetup();
    }

    void portal(const std::string& name) override {
        // Any other portal name does nothing here, so a new exit needs its own branch.
        if (name == "PortalHomeE") manager.loadNewMap("temple", facingDown);
    }
};

const RegisterMap<Labyrinth> registered{"innergame.conference.labyrinth"};

}
}
