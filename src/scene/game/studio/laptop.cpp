/*
 * Shows a lock screen whose two pictures stand for the drums and the piano puzzles. Their state is
 * read once, while the scene is built, so it relies on being built again after a puzzle has been
 * finished. With both done an enter button appears, which finishes the laptop's own puzzle and
 * starts the inner game.
 */
#include "game/location/location_scene.h"
#include "game/ui/ui.h"
#include "lib/fonts.h"

namespace nightfolio {
namespace {

const std::string folder = "assets/images/game/studio/laptop/";

/// The killer's lock screen: a picture lights up for each instrument that has been played.
class StudioLaptop final : public LocationScene {
    using LocationScene::LocationScene;

    // Asks for the frame layer, into which onCreate puts the laptop's frame.
    SceneLayers layers() const override { return {.frameLayer = true}; }

    void onCreate() override {
        const bool areDrumsDone = game.puzzles.hasFinished("studio.drums");
        const bool isPianoDone = game.puzzles.hasFinished("studio.piano");
        addBackground("assets/images/game/office/cubicles/computer/skull_laptop.jpg");
        addRegion({240, 44, 90, 110}, say("This skull again. The man is mad."));
        addPicture(folder + (areDrumsDone ? "drums_on.png" : "drums_off.png"), {140, 164, 132, 100},
                   say("It looks like a picture of a drum set."));
        addPicture(folder + (isPianoDone ? "piano_on.png" : "piano_off.png"), {298, 164, 132, 100},
                   say("It looks like a keyboard."));
        // One finished instrument lights its picture but does not bring up the button.
        if (areDrumsDone && isPianoDone) addEnterButton();
        frameLayer->insert(game.ui.newLaptopFrame());
        addBackButton("game.studio.control_room");
    }

    void onEnter() override {
        // Stands before the check for a first visit, so that the sound is loaded on later visits
        // too.
        game.stage.loadSuccessSound();
        if (!isFirstVisit()) return;
        // The player may reach the laptop before or after finding the body, and the caption must
        // fit both.
        const bool hasSeenBody = game.state.isSceneVisited("game.studio.live_room");
        game.hud.showCaption(std::string("Another psychotic riddle! ") +
                             (hasSeenBody ? "When is this going to end?" : "I have to find Vazo, and fast."));
    }

    void addEnterButton() {
        add<ImageButton>(Box::around({285, 292}, 121, 32),
                         ButtonOptions{.image = folder + "enter.png",
                                       .pressedImage = folder + "enter2.png",
                                       .label = "ENTER",
                                       .labelStyle = {game.fonts.getFontBySetName("Standard"), 16},
                                       .releaseAction = [this] { enterGame(); }});
    }

    // The finished puzzle lets the control room skip this screen from now on. That room is also
    // set as the current game scene before the inner game starts, since its onEnter holds the
    // reaction to the finished level.
    void enterGame() {
        game.puzzles.finish("studio.laptop");
        game.flow.setCurrentGameScene("game.studio.control_room");
        game.flow.gotoInnerGame("studio", Effect::none);
    }
};

const RegisterScene<StudioLaptop> registered{"scene.game.studio.laptop"};

}
}
