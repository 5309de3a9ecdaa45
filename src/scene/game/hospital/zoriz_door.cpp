/*
 * Tapping the door goes straight to the office once that scene counts as visited. Before that it
 * runs a chain: the caption, its callback knock(), the knocking sound, a wait and a slow fade
 * inside.
 */
#include "game/location/location_scene.h"

namespace nightfolio {
namespace {

constexpr const char* office = "game.hospital.zoriz_office";
constexpr double knockTime = 900;
constexpr double fadeTime = 1500;

/// Dr. Vore's door at the end of the surgery corridor.
class HospitalZorizDoor final : public LocationScene {
    using LocationScene::LocationScene;

    // The visited check runs at tap time, inside the handler, so it reflects the state at that
    // moment.
    void onCreate() override {
        addBackground("assets/images/game/hospital/zoriz/door/background.jpg");
        addRegion({214, 70, 142, 250}, [this] {
            if (game.state.isSceneVisited(office))
                game.flow.gotoGameScene(office);
            else
                game.hud.showCaption({.text = "Dr. Vore? It's George Divavo, private investigator. May I come in?",
                                      .time = usualCaptionTime,
                                      .filterTouch = true,
                                      .callback = [this] { knock(); }});
        });
        addBackButton("game.hospital.lobby");
    }

    void onWillEnter() override { loadSound("knock", "assets/sounds/game/hospital/knock_zoriz.mp3"); }

    void knock() {
        // The caption ends some time after the tap, so the scene may already have been left by
        // then.
        if (!isOnStage()) return;
        const auto enter = [this] {
            if (isOnStage()) game.flow.gotoGameScene(office, Effect::fade, fadeTime);
        };
        // The wait of 900 only makes sense when a knock is heard; if the sound doesn't start, the
        // office opens at once.
        if (playSound("knock"))
            timeline.after(knockTime, enter);
        else
            enter();
    }
};

const RegisterScene<HospitalZorizDoor> registered{"scene.game.hospital.zoriz_door"};

}
}
