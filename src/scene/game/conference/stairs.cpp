/*
 * Plays a short climb without any input: all pictures are stacked at creation, one is visible at a
 * time, and timers set in onEnter switch them and then move on to the roof.
 */
#include "game/location/location_scene.h"

namespace nightfolio {
namespace {

const std::array<std::string, 3> flights{"assets/images/game/conference/stairs/stairs_1.jpg",
                                         "assets/images/game/conference/stairs/stairs_2.jpg",
                                         "assets/images/game/conference/stairs/stairs_3.jpg"};
constexpr double flightTime = 4000;

/// The climb up the staff stairs, flight by flight, to the main roof.
class ConferenceStairs final : public LocationScene {
    using LocationScene::LocationScene;

    void onCreate() override {
        // Drops the refs of an earlier creation, as show counts on one entry for each flight.
        _flights.clear();
        for (const std::string& flight : flights) _flights.push_back(addBackground(flight));
        show(0);
    }

    bool showsHud() const override { return false; }

    void onEnter() override {
        game.stage.playFootsteps();
        // The first flight is already visible, so the timers show the second at 4000 and the third
        // at 8000. The extra one at 12000 changes the scene.
        for (size_t index = 1; index <= flights.size(); ++index) {
            timeline.after(flightTime * static_cast<double>(index), [this, index] {
                if (index < flights.size()) return show(index);
                // Does nothing if the player is no longer on this scene when the timer fires.
                if (isOnStage()) game.flow.gotoGameScene("game.conference.rooftop_main");
            });
        }
    }

    void show(size_t shown) {
        for (size_t index = 0; index < _flights.size(); ++index) _flights[index]->isVisible = index == shown;
    }

    std::vector<Ref<Picture>> _flights;
};

const RegisterScene<ConferenceStairs> registered{"scene.game.conference.stairs"};

}
}
