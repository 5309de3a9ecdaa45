/*
 * Lets the player call an elevator and ride it to the top floor. The other regions give remarks
 * and the back button gives a line from Dov, so the ride is the one way on. His prompt on entry
 * depends on isFollowingRay, which the lobby sets before it leads here.
 */
#include "game/location/elevator.h"
#include "game/state/office_progress.h"
#include "scene/game/office/dov_says.h"

namespace nightfolio {
namespace {

/// The elevators behind the lobby. Dov allows no way but up.
class OfficeLobbyElevator final : public LocationScene {
    using LocationScene::LocationScene;

    void onCreate() override {
        addBackground("assets/images/game/office/lobby/elevator/background.jpg");
        addTimedCaptions({
            {{80, 90, 105, 250}, tr("Game.ItsClosed")},
            {{368, 78, 109, 250}, tr("Game.ItsClosed")},
            {{298, 258, 29, 95}, tr("Office.Elevator.Garbage")},
        });
        // The button's light lies inside the call button's box, which spans x 308 to 334 and y 194
        // to 229, and the arrow's light sits above the right-hand closed door. Moving one of them
        // on the background means moving its partner too.
        addElevator(
            *this,
            {
                .callButton = {308, 194, 26, 35},
                .buttonLight = {"assets/images/game/office/lobby/elevator/elevator_button.png", {321, 206, 5, 5}},
                .arrowLight = {"assets/images/game/office/lobby/elevator/elevator_arrow.png", {417, 39, 8, 9}},
                .ride = go("game.office.top_floor", 250),
            });
        addBackButton(say(dovSays("Please, let's concentrate in getting to the crime scene")));
    }

    void onEnter() override {
        if (game.record<OfficeProgress>().isFollowingRay)
            game.hud.showCaption(dovSays("Let's go up on that elevator to the 13th floor"));
    }
};

const RegisterScene<OfficeLobbyElevator> registered{"scene.game.office.lobby_elevator"};

}
}
