#include <cmath>

#include "game/achievements/achievements.h"
#include "game/ui/ui.h"
#include "platform/display/image_button.h"
#include "platform/platform.h"
#include "scene/game/conference/roof.h"

namespace nightfolio {
namespace {

const std::string folder = "assets/images/game/conference/rooftop/gate/";

using platform::Acceleration;

constexpr const char* openEvent = "conference.roof.gate_open";
constexpr double raisePerLevel = 50;

/// The force of one visit's jerks. Enough of it lifts the gate a level; without jerks it ebbs away.
struct GateJerk {
    static constexpr double threshold = 0.8;
    static constexpr double decay = 0.1;
    static constexpr double simulated = 0.85;

    /// Almost wholly along the device's x axis, and downwards on it: the phone snatched up.
    static bool isUpwards(const Acceleration& sample) {
        const double length = std::sqrt(sample.instantX * sample.instantX + sample.instantY * sample.instantY +
                                        sample.instantZ * sample.instantZ + 0.000001);
        return std::abs(sample.instantX) / length > 0.9 && sample.instantX < 0.1;
    }

    double force = 0;
};

/// The roll-up service gate, close to. Jerking the phone lifts it; the storage room lies behind.
class RooftopGate final : public RoofScene {
    using RoofScene::RoofScene;

    void onCreate() override {
        addBackground(folder + "background.jpg");
        const auto opening = addToScene(game.ui.newTouchFullScreen());
        opening->swallowTouches();
        opening->onTap([this] { enter(); });
        _gate = addPicture(folder + "gate.jpg", Device::canvas);
        _gate->swallowTouches();
        _gate->onTap(
            // The gate covers the whole picture: without the filter each tap that dismisses it would show it again.
            say(CaptionOptions{.text = "I think that opening this door will require an act of physical strength",
                               .filterTouch = true}));
        _jerk.reset();
        if (game.events.isTriggered(openEvent)) {
            placeGate(RoofGateRecord::openLevel);
        } else {
            _jerk.emplace();
            placeGate(roofGateLevel(game));
        }
        _gate->y = -raisePerLevel * roofGateLevel(game);
        if (_jerk && game.platform.deviceInfo.environment() == "simulator") addSimulatorButton();
        addBackButton("game.conference.rooftop");
    }

    void onWillEnter() override { loadSound("gate", "assets/sounds/game/conference/gate_open.mp3"); }

    void onEnter() override {
        if (_jerk) game.platform.deviceEvents.onAccelerometer = [this](const Acceleration& sample) { feel(sample); };
    }

    void onExit() override {
        game.platform.deviceEvents.onAccelerometer = {};
        _jerk.reset();
    }

    /// Stands in for the jerk on a machine that cannot be shaken.
    void addSimulatorButton() {
        const Box& screen = game.device.screen;
        // Below the caption bar, which would otherwise cover its top and run into it.
        const Box place{screen.right() - 78, screen.y + 74, 50, 50};
        _simulator =
            add<ImageButton>(place, ButtonOptions{.image = "assets/images/game/office/cubicles/computer/keys/c.png",
                                                  .releaseAction = [this] { setForce(GateJerk::simulated); }});
    }

    void feel(const Acceleration& sample) {
        if (!GateJerk::isUpwards(sample)) return startDecay();
        _decay.cancel();
        setForce(std::abs(sample.instantX));
    }

    void setForce(double force) {
        if (!_jerk) return;
        _jerk->force = std::clamp(force, 0.0, 1.0);
        if (_jerk->force < GateJerk::threshold) return;
        raise();
        startDecay();
    }

    void startDecay() {
        _decay.cancel();
        if (!_jerk || _jerk->force <= 0) return;
        _decay = timeline.every(200, [this] {
            if (!_jerk || _jerk->force <= 0) return _decay.cancel();
            setForce(_jerk->force - GateJerk::decay);
        });
    }

    void raise() {
        playSound("gate");
        placeGate(roofGateLevel(game) + 1);
        _move.cancel();
        _move = timeline.tween(_gate, {.y = -raisePerLevel * roofGateLevel(game), .time = 500});
        if (roofGateLevel(game) < RoofGateRecord::openLevel) return;
        game.events.trigger(openEvent);
        game.platform.deviceEvents.onAccelerometer = {};
        game.achievements.unlock("achievementStrongman");
        timeline.after(3000, [this] {
            _jerk.reset();
            _simulator.remove();
        });
    }

    void placeGate(int level) {
        game.edit<RoofGateRecord>().roofTopGateLevel = std::min(level, RoofGateRecord::openLevel);
    }

    void enter() {
        if (game.events.isTriggered(openEvent)) return go("game.conference.rooftop_storage")();
        const int level = roofGateLevel(game);
        if (level == 1) game.hud.showCaption({.text = "I can't fit through there", .time = 3000});
        if (level == 2) game.hud.showCaption({.text = "I still can't fit through there", .time = 3000});
    }

    Ref<Picture> _gate;
    Ref<ImageButton> _simulator;
    std::optional<GateJerk> _jerk;
    platform::Timer _decay;
    platform::Tween _move;
};

const RegisterScene<RooftopGate> registered{"scene.game.conference.rooftop_gate"};

}
}
