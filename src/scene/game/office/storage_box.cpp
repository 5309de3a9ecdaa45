/*
 * Shows the inside of a box, where captions surround one item that can be taken. That item is the
 * key which the locked drawer in the desk scene asks for.
 */
#include "game/location/location_scene.h"

namespace nightfolio {
namespace {

/// The open box in the storage room, with the spare key to Dov's desk.
class OfficeStorageBox final : public LocationScene {
    using LocationScene::LocationScene;

    void onCreate() override {
        addBackground("assets/images/game/office/storage/box_inside.jpg");
        addCaptions({
            {{163, 49, 174, 192}, "Nothing of interest here."},
            {{332, 34, 141, 173}, "A video game conference. It's happening later this week."},
            {{148, 134, 125, 51}, "An old and almost faded ticket stub. Who keeps this sorts of things?"},
            {{383, 212, 124, 81}, "Another corpse, the victim of digital music."},
            {{190, 243, 231, 111}, "Just an old VHS tape. I once had a huge collection of movies on these tapes."},
            {{65, 175, 94, 167}, "The grandfather of all portable gaming."},
            {{45, 34, 105, 81}, "A classic video game controller."},
        });
        // The name has to match the key given to lockedDoor() in the desk scene. The key lies at y
        // 138 to 169, between the controller caption, which ends at 115, and the handheld one,
        // which starts at 175.
        addItem("Office.DeskKey", "assets/images/game/office/storage/key.png", {97, 138, 59, 31}, ActsOn::touchDown);
        addBackButton("game.office.storage");
    }
};

const RegisterScene<OfficeStorageBox> registered{"scene.game.office.storage_box"};

}
}
