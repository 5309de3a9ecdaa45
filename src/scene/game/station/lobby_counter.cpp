/*
 * Opens a conversation as soon as the player reaches a counter, and lets its end decide where to
 * go. Entry shows the dialog, its dismissal arrives as a scene event, and that event leads to the
 * lobby. The back button goes to the entrance instead.
 */
#include "game/dialog/dialog_overlay.h"
#include "game/location/location_scene.h"

namespace nightfolio {
namespace {

/// The front counter. Every way in or out of the station passes the attendant.
class StationCounter final : public LocationScene {
    using LocationScene::LocationScene;

    void onCreate() override {
        addBackground("assets/images/game/station/lobby/counter/background.jpg");
        _attendant = addPicture("assets/images/game/station/lobby/counter/attendant.png", attendantBox);
        addBackButton("game.station.entrance");
    }

    void onEnter() override {
        game.dialog.show(
            {.scene = this, .name = "others.station_attendant", .objects = {_attendant}, .autoReturn = false});
    }

    // Leaving by another way, such as the back button, must not leave the dialog open over the
    // next scene.
    void onExit() override { game.dialog.close(); }

    void triggerEvent(const SceneEvent& event) override {
        // The name has to match the one given to show(), or dismissing the dialog would leave the
        // player at the counter.
        if (event.type == SceneEvent::Type::dialogDismissed && event.name == "others.station_attendant") {
            game.flow.gotoGameScene("game.station.lobby");
        }
    }

    static constexpr Box attendantBox{206, 40, 170, 228};
    Ref<Picture> _attendant;
};

const RegisterScene<StationCounter> registered{"scene.game.station.lobby_counter"};

}
}
