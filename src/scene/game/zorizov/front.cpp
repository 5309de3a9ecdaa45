/*
 * Sets up the yard as a hub of pictures and regions and plays its opening story over it. Two
 * events decide what the player sees: until the arrival is triggered the yard lies under a black
 * screen without the HUD, and until the phone call is triggered Zevedo is drawn with his phone.
 * onCreate builds for that state, then onEnter hands both steps to runStory, with a closing action
 * that swaps Zevedo's picture.
 */
#include "game/location/location_scene.h"
#include "game/ui/ui.h"

namespace nightfolio {
namespace {

const std::string folder = "assets/images/game/zorizov/front/";
constexpr const char* arrival = "zorizov.arrival";
constexpr const char* phoneCall = "zorizov.zevedo.phone_call";
constexpr double revealTime = 600;

/// The front yard, with the police already in it.
class ZorizovFront final : public LocationScene {
    using LocationScene::LocationScene;

    bool showsHud() const override { return game.events.isTriggered(arrival); }

    void onCreate() override {
        addBackground(folder + "background.jpg");
        addRegion({226, 110, 290, 136}, go("game.zorizov.front_closer"));
        addPicture(folder + "van.jpg", {46, 186, 98, 60}, say("This van looks suspicious", usualCaptionTime));
        addPicture(folder + "statue.png", {136, 142, 86, 160}, go("game.zorizov.front_statue"));
        addPicture(folder + "photographer.png", {214, 222, 52, 92});
        addPicture(folder + "photographer2.png", {338, 220, 44, 44});
        addPicture(folder + "police_car.png", {326, 240, 244, 112});
        const bool isCalling = !game.events.isTriggered(phoneCall);
        _zevedo = addPicture(folder + (isCalling ? "zevedo_phone.png" : "zevedo.png"), {268, 226, 54, 106});
        // He overlaps the lower edge of the region that leads closer (y 226 to 246), so his
        // picture has to keep the taps that land on him.
        _zevedo->swallowTouches();
        // Past this point is the first arrival only. On later visits no black screen is made.
        if (showsHud()) return;
        _blackScreen = addToRoot(game.ui.newRectFullScreen(black));
        _blackScreen->swallowTouches();
    }

    void onEnter() override {
        const auto zevedoSays = [this](const std::string& line) {
            return CaptionOptions{.text = tr("Caption.Zevedo.Zorizov.Call." + line), .who = "zevedo"};
        };
        runStory({{arrival, [this](const Action& done) { arrive(done); }},
                  chainStep(phoneCall, {zevedoSays("1"), zevedoSays("2"), zevedoSays("3")})},
                 [this] { _zevedo->setImage(folder + "zevedo.png"); });
    }

    void arrive(const Action& done) {
        // Needs the black screen from onCreate. Calling done last lets the story go on only when
        // the cover is gone and the HUD is back.
        const Action revealed = [=, this] {
            _blackScreen.remove();
            game.hud.show();
            done();
        };
        game.hud.showCaption(
            {.text = "Red and blue lights at the end of the street. The police got here first. Something terrible has "
                     "happened.",
             .callback = [=, this] {
                 timeline.tween(_blackScreen, {.alpha = 0, .time = revealTime, .onComplete = revealed});
             }});
    }

    Ref<Picture> _zevedo;
    Ref<Rect> _blackScreen;
};

const RegisterScene<ZorizovFront> registered{"scene.game.zorizov.front"};

}
}
