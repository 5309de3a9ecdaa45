/*
 * Shakes a laughing skull up and down, lets it rest, swaps its picture for a wink and goes on to
 * the credits, all driven by timers set from `onEnter`.
 */
#include "game/location/location_scene.h"

namespace nightfolio {
namespace {

constexpr Box place{226, 119, 119, 123};
constexpr int shakes = 26;
constexpr double shakeTime = 120;
constexpr double shakeReach = 5;

/// The inner game has the last laugh, and winks.
class EpilogueSkull final : public LocationScene {
    using LocationScene::LocationScene;

    bool showsHud() const override { return false; }

    void onCreate() override {
        _skull = addPicture("assets/images/game/epilogue/skull_blink1.png", place);
        loadSound("laugh", "assets/sounds/game/skull_laugh.mp3");
        loadSound("blink", "assets/sounds/game/blink.mp3");
    }

    void onEnter() override {
        playSound("laugh");
        for (int shake = 0; shake < shakes; ++shake) {
            // Even shakes put the skull at 119 + 5 = 124 and odd ones at 114.
            const double top = place.y + (shake % 2 == 0 ? shakeReach : -shakeReach);
            timeline.after(shake * shakeTime, [this, top] { _skull->y = top; });
        }
        timeline.after(shakes * shakeTime, [this] {
            // The last shake, number 25, leaves the skull at 114, so at 26 * 120 = 3120 it is set
            // back to 119 before the wink.
            _skull->y = place.y;
            timeline.after(700, [this] { wink(); });
        });
    }

    void wink() {
        _skull->setImage("assets/images/game/epilogue/skull_blink2.png");
        playSound("blink");
        timeline.after(1000, go("game.credits", 2000));
    }

    Ref<Picture> _skull;
};

const RegisterScene<EpilogueSkull> registered{"scene.game.epilogue_skull"};

}
}
