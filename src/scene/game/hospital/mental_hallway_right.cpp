#include "game/maps/maps.h"
#include "scene/game/hospital/ward_scene.h"

namespace nightfolio {
namespace {

/// The way out of the ward, with a man standing in it, and the lab's door beside it.
class MentalHallwayRight final : public WardScene {
    using WardScene::WardScene;

    void onCreate() override {
        const std::string folder = "assets/images/game/hospital/mental/hallway/right/";
        addBackground(folder + (isCured() ? "background_cured.jpg" : "background.jpg"));
        addRegion({196, 70, 112, 244}, [this] { leave(); });
        if (!isCured()) addCaptions({{{58, 64, 130, 92}, "Pure Lies!? What does this mean??"}});
        addRegion({360, 44, 160, 276}, doorTo("game.hospital.mental_lab_entrance"));
        addBackButton(footstepsBack("game.hospital.mental_hallway"));
    }

    void onWillEnter() override {
        WardScene::onWillEnter();
        if (isCured()) return;
        loadSound("moan", "assets/sounds/game/hospital/groan.mp3");
        startMoans();
    }

    /// A moan plays to its end only while he stays, and one that ends after he has left starts no other.
    void onExit() override { game.stage.stop(std::exchange(_moan, {})); }

    void startMoans() {
        constexpr int shortest = 2000, longest = 8000;
        _moan = playSound("moan", {.onComplete = [this, moan = ++_lastMoan] {
                              if (moan != _lastMoan || !isOnStage()) return;
                              _moan.reset();
                              timeline.after(game.random.integer(shortest, longest), [this] { startMoans(); });
                          }});
    }

    void leave() {
        if (!isCured()) return say("I'm not going near that creepy guy")();
        if (!game.inventory.hasPickedUpItem("Hospital.Clothing")) {
            return say("I need to change out of these clothes before I leave")();
        }
        game.maps.allowFastTravel();
        game.flow.gotoGameScene("game.hospital.entrance", Effect::fade, 2500);
    }

    Channel _moan;
    /// Numbers the moans, so that only the latest one's end is heard.
    int _lastMoan = 0;
};

const RegisterScene<MentalHallwayRight> registered{"scene.game.hospital.mental_hallway_right"};

}
}
