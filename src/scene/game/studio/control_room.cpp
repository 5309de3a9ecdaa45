/*
 * Leads to the keyboard, back to the doors and, by way of the laptop, into the inner game.
 * Entering does nothing special until the "studio" level is finished; after that the detective's
 * reaction runs as a story step, with the phone call as what follows it.
 */
#include "game/location/location_scene.h"
#include "game/phone/phone.h"

namespace nightfolio {
namespace {

/// The mixing desk and the killer's laptop. Dov calls here once its level has been played.
class StudioControlRoom final : public LocationScene {
    using LocationScene::LocationScene;

    void onCreate() override {
        addBackground("assets/images/game/studio/control_room/background.jpg");
        addCaptions({
            {{176, 60, 218, 100}, "It looks like a recording room through there. I should investigate."},
            {{176, 164, 204, 82}, "This guy is well-equipped. I can't even work my toaster."},
        });
        addRegion({60, 216, 142, 52}, go("game.studio.control_room_piano"));
        addRegion({384, 176, 96, 84}, [this] { useLaptop(); });
        addBackButton(goWithSound(game.stage.doorSound, "game.studio.doors"));
    }

    void onEnter() override {
        if (!game.innergame.hasFinishedLevel("studio")) return;
        runStory({chainStep(
                     "studio.innergame_reaction",
                     {
                         {"'Kill the leader'. That didn't sound like part of the game. It sounded like a to-do list."},
                         {"Is the killer going after a leader now? Which one? The company's? The team's?"},
                     })},
                 [this] { ringUntilAnswered(); });
    }

    // The lock screen comes up only while its puzzle is unfinished. Later the laptop leads
    // straight into the level.
    void useLaptop() {
        if (game.puzzles.hasFinished("studio.laptop")) return game.flow.gotoInnerGame("studio");
        game.flow.gotoGameScene("game.studio.laptop");
    }

    // A call that was not picked up is started again the next time the story gets here, for
    // instance on another visit. Once it has been picked up, this does nothing.
    void ringUntilAnswered() {
        if (game.phone.hasPickedUpCall("ray.studio")) return;
        game.phone.startCall({.name = "ray.studio", .caller = "Dov"});
        game.phone.show();
    }
};

const RegisterScene<StudioControlRoom> registered{"scene.game.studio.control_room"};

}
}
