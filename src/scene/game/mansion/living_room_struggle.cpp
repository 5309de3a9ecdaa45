/*
 * Runs the tug of war over the gun as a single number, the force, which presses raise and a
 * repeating timer lowers. Both go through setForce, which redraws the ring and leaves for the shot
 * scene at zero. The win is decided in release alone, so reaching full strength is not enough
 * while the button is held.
 */
#include "scene/game/mansion/living_room_struggle.h"

#include <algorithm>

#include "game/flow.h"
#include "game/game.h"
#include "game/ui/ui.h"
#include "lib/fontbox/text_box.h"
#include "scene/game/mansion/living_room.h"

namespace nightfolio {

using namespace mansion;

namespace {

const std::string folder = "assets/images/game/mansion/living_room/button/";

Color bandColor(int force) {
    // The bands start at their lower bound: 99 is still the first colour, 100 the second and 270
    // the third.
    if (force < 100) return {1, 0.8, 0};
    if (force < 270) return {1, 0.6, 0};
    return {1, 0.25, 0};
}

}

void GunStruggle::show(const Ref<Picture>& hands, Action onWin) {
    _hands = hands;
    _onWin = std::move(onWin);
    // A second call takes over the new picture and callback, then stops here so that force and
    // clock carry on. The reset below leaves the force empty, so the first setForce cannot be
    // mistaken for no change.
    if (_group) return;
    _force.reset();
    _group = _game.ui.stageRoot().add<DisplayGroup>();
    _group->insert(
        _game.ui.newTextBox({"Normal", "Hurry!", 418, 185, 100, 84, 22, Color{1, 0.4, 0}, TextAlign::center}));
    const double side = 2 * struggleRadius;
    _group->add<Picture>(folder + "gray_circle.png",
                         Box{struggleCenter.x - side / 2, struggleCenter.y - side / 2, side, side});
    _arcLayer = _group->add<DisplayGroup>();
    _group->add<ImageButton>(Box{418, 232, 84, 84}, ButtonOptions{.image = folder + "button_struggle.png",
                                                                  .pressedImage = folder + "button_struggle_over.png",
                                                                  .pressAction = [this] { press(); },
                                                                  .releaseAction = [this] { release(); }});
    _glow = _group->add<Picture>(folder + "glow.png", Box{408, 239, 101, 66});
    _glow->isVisible = false;
    setForce(fullForce / 2);
    // Untouched, 180 falls by 3 every 50 ms, which is 60 ticks or three seconds until the shot.
    startDecay(50, 3);
}

void GunStruggle::remove() {
    _group.remove();
    _group = {};
    _arc = {};
    _arcLayer = {};
    _glow = {};
    _onWin = {};
    _decay.cancel();
}

void GunStruggle::startDecay(double interval, int loss) {
    _decay.cancel();
    _decay = _game.ui.timeline.every(interval, [this, loss] { setForce(*_force - loss); });
}

void GunStruggle::setForce(int value) {
    value = std::clamp(value, 0, fullForce);
    // An unchanged value ends here, so later ticks at zero do not ask for the shot scene again.
    if (!_group || _force == value) return;
    _arc.remove();
    if (value > 0) {
        _arc = _game.ui.newArc(struggleCenter, struggleRadius, -90, value);
        _arc->strokeWidth = 5;
        _arc->color = bandColor(value);
        _arcLayer->insert(_arc);
    } else {
        _game.flow.gotoScene("game.mansion.living_room_shot");
    }
    _force = value;
}

void GunStruggle::press() {
    _glow->isVisible = true;
    setForce(*_force + 20);
    // Each press below full strength restarts the 150 ms clock, so presses that come faster than
    // that lose nothing: nine of them lift 180 to 360.
    _hands->y = handsPressedY;
    // At full strength the slow clock runs on: the release has to come before its next tick.
    if (_force < fullForce) startDecay(150, 10);
}

void GunStruggle::release() {
    _glow->isVisible = false;
    _hands->y = handsBox.y;
    // The callback is taken out of the member before it runs, so it fires once and may call
    // remove, which clears that member, without destroying itself.
    if (_force == fullForce && _onWin) std::exchange(_onWin, {})();
}

}
