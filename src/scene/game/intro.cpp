/*
 * The door picture opens the door interlude, which is handed the speech as its action, and the
 * speech in turn is handed a way back to this room. Pellam's picture starts the conversation
 * directly.
 */
#include "game/location/location_scene.h"

namespace nightfolio {
namespace {

/// A room for trying the door interlude, a speech and a conversation. Nothing in the story leads here.
class TestRoom final : public LocationScene {
    using LocationScene::LocationScene;

    void onCreate() override {
        const std::string doorFile = "assets/images/game/door.png";
        // name() brings the player back to this same scene, whatever name it is registered under.
        const Action speak = [this] { game.flow.gotoSpeech("pellam", [this] { game.flow.gotoScene(name()); }); };

        addPicture("assets/images/game/setting1.jpg", game.device.screen);
        // The file name and the speech action are captured by copy, because both are locals that
        // are gone when the button is released.
        add<ImageButton>(Box{110, 96, 110, 200}, ButtonOptions{.image = doorFile,
                                                               .releaseAction =
                                                                   [=, this] {
                                                                       game.flow.gotoDoor({doorFile, speak});
                                                                   }})
            ->rotation = -5;
        addPicture("assets/images/game/pellam.png", {340, 70, 140, 450}, [this] { game.flow.gotoDialog("pellam"); });
    }

    void onExit() override { platform::console::print("stopped particles"); }
};

const RegisterScene<TestRoom> registered{"scene.game.intro"};

}
}
