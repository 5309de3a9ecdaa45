#include "game/location/location_scene.h"

namespace nightfolio {
namespace {

const std::string folder = "assets/images/game/station/office/desk/closer/";

/// The desk's working end: the badge, and the case file under it.
class StationDeskCloser final : public LocationScene {
    using LocationScene::LocationScene;

    void onCreate() override {
        addBackground(folder + "background.jpg");
        if (!game.inventory.hasPickedUpItem("PoliceBadge")) {
            _policeBadge = addPicture(folder + "badge.png", {64, 40, 150, 150}, [this] {
                _policeBadge.remove();
                game.inventory.openAndPickUp("PoliceBadge");
            });
        }
        addRegion({272, 40, 236, 270}, [this] {
            // Played by the stage, so that the rustle goes on into the file.
            game.stage.play("assets/sounds/game/paper_bag.mp3");
            go("game.station.office_desk_file")();
        });
        addBackButton("game.station.office_desk");
    }

    Ref<Picture> _policeBadge;
};

const RegisterScene<StationDeskCloser> registered{"scene.game.station.office_desk_closer"};

}
}
