/*
 * Answers presses on a bookcase with short captions, and sends one spot on to the catalogue scene.
 * The repeated line about dull books is shared by three spots.
 */
#include "game/location/location_scene.h"

namespace nightfolio {
namespace {

/// Dov's bookcase, with the catalogue of the company's games.
class RayOfficeShelf final : public LocationScene {
    using LocationScene::LocationScene;

    void onCreate() override {
        constexpr const char* dullBooks = "Nothing interesting in these books";
        addBackground("assets/images/game/office/ray_office/shelf/background.jpg");
        addTimedCaptions({
            {{160, 50, 40, 90}, dullBooks},
            {{240, 70, 30, 50}, "A very strange statue"},
            {{160, 240, 55, 90}, dullBooks},
            {{290, 290, 100, 40}, dullBooks},
            {{434, 150, 91, 76}, "These are empty"},
        });
        // Starts at x 290, clear of the statue, which ends at 270. It calls the flow directly so
        // that the catalogue slides up from below.
        addPressRegion({290, 50, 100, 90}, [this] {
            game.flow.gotoGameScene("game.office.ray_office_catalog", Effect::coverFromBottom, 300);
        });
        addBackButton("game.office.ray_office");
    }
};

const RegisterScene<RayOfficeShelf> registered{"scene.game.office.ray_office_shelf"};

}
}
