/*
 * Builds the office in one of two states, chosen by whether zevedoLeftEvent has been triggered:
 * without Zevedo there is a way to his desk, with him there is a chair to sit on. In the second
 * state entering the scene leads to his greeting, and the chair stays dead until that greeting has
 * begun or was heard before. The greeting swaps two head pictures made in onCreate, so onCreate
 * must have run before onEnter.
 */
#include "scene/game/station/station.h"

namespace nightfolio {
namespace {

using namespace station;

const std::string folder = "assets/images/game/station/office/";

/// Zevedo's office, too hot for him and too cold for anyone else.
class StationOffice final : public LocationScene {
    using LocationScene::LocationScene;

    void onCreate() override {
        addBackground(folder + "background.jpg");
        const std::string windows = "The city at night, through blinds nobody has dusted since the last election.";
        addCaptions({
            {{194, 30, 54, 54}, "A clock with no hands. Time stands still at the police station."},
            {{390, 146, 44, 56}, "A bottle with a finger of whisky left in it. A finger, at most."},
            {{66, 36, 108, 116}, windows},
            {{398, 36, 106, 100}, windows},
            {{46, 196, 58, 120}, "Why would he need this if it's so cold in here?"},
        });
        addPressRegion({440, 146, 76, 58}, go("game.station.office_candles"));
        // Cleared on each build, as a true left from an earlier one would open the chair ahead of
        // the greeting.
        _enableChairTouch = false;
        if (game.events.isTriggered(zevedoLeftEvent)) {
            addPressRegion({176, 176, 210, 100}, go("game.station.office_desk"));
        } else {
            // The body goes in first so that the heads are drawn over it: bodyBox starts at y 70,
            // while headDownBox reaches down to 126.
            addPicture(folder + "zevedo_body.png", bodyBox);
            _zevedoHeadDown = addPicture(folder + "zevedo_head_down.png", headDownBox);
            _zevedoHeadUp = addHiddenPicture(folder + "zevedo_head_up.png", headUpBox);
            addPressRegion({148, 236, 124, 104}, [this] {
                // The flag is read at the touch, not when the region is made, so greet() can open
                // the chair later.
                if (_enableChairTouch) go("game.station.office_zevedo")();
            });
        }
        addBackButton("game.station.hallway_door");
    }

    void onEnter() override {
        if (game.events.isTriggered(zevedoLeftEvent)) return;
        if (game.events.isTriggered("station.zevedo_greet")) {
            // Once the greeting has been heard the chair works without the pause, and the head
            // stays down.
            _enableChairTouch = true;
            return;
        }
        constexpr double lookUpTime = 850;
        timeline.after(lookUpTime, [this] { greet(); });
    }

    void greet() {
        _zevedoHeadDown->isVisible = false;
        _zevedoHeadUp->isVisible = true;
        // The chair opens as the captions start, but the event waits for the chain's callback.
        // Until it is triggered, each entry with Zevedo present starts the greeting again.
        _enableChairTouch = true;
        game.hud.showCaptionChain(
            {.chain = {zevedoSays("Divavo. Come in, come in. Welcome to the finest sauna in the city."),
                       zevedoSays("Did you see the air-conditioning men on your way in? Two of them, in grey."),
                       zevedoSays("It's too hot in here and the damn thing is password protected."),
                       zevedoSays("I asked for an adjustment an hour ago. An hour. I'll be soup by lunch."),
                       zevedoSays("Well, don't stand there like a suspect. Sit down.")},
             .filterTouch = true,
             .callback = [this] { game.events.trigger("station.zevedo_greet"); }});
    }

    static constexpr Box bodyBox{190, 70, 194, 130};
    static constexpr Box headDownBox{242, 58, 60, 68};
    static constexpr Box headUpBox{252, 44, 84, 96};
    Ref<Picture> _zevedoHeadDown;
    Ref<Picture> _zevedoHeadUp;
    bool _enableChairTouch = false;
};

const RegisterScene<StationOffice> registered{"scene.game.station.office"};

}
}
