/*
 * Sets up the musician's room, whose first conversation sets `musicianHasTalked`; the market town
 * reads that flag when it chooses the fortune teller's name.
 */
#include "innergame/map.h"
#include "innergame/studio/progress.h"

namespace nightfolio::innergame {
namespace {

/// The musician at home, with an errand for whoever gets past his door.
class MusicianHouse final : public InnerGameMap {
    using InnerGameMap::InnerGameMap;

    void loadMap() override {
        loadTileMap("musician_house");
        iObjectsSetup();
        iPortalSetup();
        newPlayer(arrivalMark("PortalMusicianHouse"));
        const bool hasTalked = game.record<StudioLevel>().musicianHasTalked;
        const auto musician = newNPC({hasTalked ? "musicianD2" : "musician", "musician.png", {23, 18}});
        afterDialog("musician", [=, this] {
            game.edit<StudioLevel>().musicianHasTalked = true;
            // Renamed at once, so that talking to him again gives the later conversation without
            // reloading the map.
            musician->myName = "musicianD2";
        });
    }

    // Every portal here leads out to the town, so the name is not looked at.
    void portal(const std::string&) override { manager.loadNewMap("castletown", facingDown); }
};

const RegisterMap<MusicianHouse> registered{"innergame.studio.musicianHouse"};

}
}
