/*
 * Sets out the recording room, with captions for the portraits, guitars and window, ways to the
 * drums and the shelf, and a body to examine. The first entry alone plays a sound and speaks a
 * line. The visit itself matters beyond this room, as the laptop scene asks for it when choosing
 * its caption.
 */
#include "game/location/location_scene.h"

namespace nightfolio {
namespace {

/// The recording room, where Vazo lies.
class StudioLiveRoom final : public LocationScene {
    using LocationScene::LocationScene;

    void onCreate() override {
        const std::string guitar = "A great guitar. Nothing worth investigating, though.";
        addBackground("assets/images/game/studio/live_room/background.jpg");
        addCaptions({
            {{156, 68, 46, 60}, "I don't know this one. One of the great musical masters, perhaps?"},
            {{206, 68, 46, 60}, "Beethoven! He wouldn't have heard the killer coming either."},
            {{256, 68, 46, 60},
             "Mozart. The greatest prodigy of them all, and he died poor. Ironic. I managed poor without the talent."},
            {{318, 70, 142, 80}, "There's a control room on the other side of the glass."},
            {{156, 146, 46, 108}, guitar},
            {{470, 70, 44, 108}, guitar},
        });
        // Comes after the captions and so wins the narrow strip that it shares with the right
        // guitar, x 470 to 476.
        addRegion({312, 156, 164, 116}, go("game.studio.live_room_drums"));
        addRegion({62, 92, 84, 156}, go("game.studio.live_room_shelf"));
        // Overlaps the drums' region at x 312 to 350 and y 268 to 272; being added later, it takes
        // the touches there.
        addRegion({118, 268, 232, 66}, [this] { examineBody(); });
        addBackButton(goWithSound(game.stage.doorSound, "game.studio.doors"));
    }

    void onEnter() override {
        if (!isFirstVisit()) return;
        game.stage.play(game.stage.suspenseSound);
        game.hud.showCaption({.text = "Damn. I'm too late.", .time = usualCaptionTime});
    }

    // Records nothing, so the three remarks can be heard again with another tap.
    void examineBody() {
        game.hud.showCaptionChain(
            {.chain = {
                 {"Vavad Vazo. Strangled with one of his own audio cables, and no sign of a struggle."},
                 {"The killer must have taken him by surprise. In a locked studio, from an arm's length away."},
                 {"So he knew his killer. Let him in, and turned his back. Damn that traitor!"},
             }});
    }
};

const RegisterScene<StudioLiveRoom> registered{"scene.game.studio.live_room"};

}
}
