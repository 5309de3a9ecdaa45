/*
 * Describes the junk in a room through captions, and leads to the close view of one box. The
 * captions give flavour and change no progress.
 */
#include "game/location/location_scene.h"

namespace nightfolio {
namespace {

/// The storage room, where only the open box matters.
class OfficeStorage final : public LocationScene {
    using LocationScene::LocationScene;

    void onCreate() override {
        addBackground("assets/images/game/office/storage/background.jpg");
        // Covers x 300 to 391 and y 200 to 270. The poster caption begins just below, at y 272,
        // while the arcade caption begins at x 381 and shares a narrow strip with it.
        addPressRegion({300, 200, 91, 70}, go("game.office.storage_box", 250));
        // Two piles, at x 59 and x 473, give the same answer.
        const std::string papers = "Old papers. Trivial and unimportant.";
        addCaptions({
            {{59, 138, 32, 41}, papers},
            {{14, 138, 35, 46}, "An old computer. I don't think it works."},
            {{135, 184, 49, 58}, "I've always been afraid of clowns."},
            {{183, 224, 49, 44}, "A box filled with useless old papers."},
            {{282, 127, 78, 52}, "Audio equipment."},
            {{381, 119, 85, 173}, "I must have spent a fortune playing on these back in the day. Good times."},
            {{473, 143, 50, 42}, papers},
            {{277, 272, 74, 24}, "An old Pac-Man poster thrown on the floor. How disrespectful!"},
            {{79, 290, 66, 30}, "A stack of flyers for a gaming event. Not of any interest to me right now."},
        });
        addBackButton("game.office.hallway");
    }
};

const RegisterScene<OfficeStorage> registered{"scene.game.office.storage"};

}
}
