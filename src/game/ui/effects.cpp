/*
 * Drives screen effects and a group's shake from tweens, timers and frame ticks. An effect is laid
 * out by its constructor and set going by show or start. Rain, thunder, shake and eyelids then
 * keep themselves going, as each finished tween, timer or frame leads to the next. Rain and
 * thunder repeat without end, while the shake and the eyelids run down and then call onComplete.
 */
#include "game/ui/effects.h"

#include "game/device.h"
#include "game/particles/particles.h"
#include "game/stage/stage.h"
#include "platform/display/display.h"
#include "platform/display/picture.h"
#include "platform/random.h"

namespace nightfolio {

using namespace platform;

namespace {

constexpr double brightRain = 0.5;
constexpr double faintRain = 0.01;
constexpr double flickerTime = 150;
constexpr int thunderChannel = 5;
constexpr int fadesInFlash = 6;
constexpr double flashFadeTime = 200;

// Any alpha other than exactly brightRain counts as faint, so the next tween goes to bright. The
// sheets start at opposite values and take equal times, which keeps them alternating.
void flicker(DisplayObject& sheet) {
    const double other = sheet.alpha == brightRain ? faintRain : brightRain;
    sheet.tweenTo({.alpha = other, .time = flickerTime, .onComplete = [&sheet] { flicker(sheet); }});
}

}

RainEffect::RainEffect(Display& display) : DisplayGroup(display) {
    isVisible = false;
    add<Picture>("assets/images/game/particle/rain1.png", Device::canvas)->alpha = brightRain;
    add<Picture>("assets/images/game/particle/rain2.png", Device::canvas)->alpha = faintRain;
}

void RainEffect::show() {
    // A second call must not start another chain of tweens on the same sheets.
    if (std::exchange(isVisible, true)) return;
    for (const auto& sheet : children()) flicker(*sheet);
}

ThunderEffect::ThunderEffect(Display& display, Stage& stage, Random& random, ThunderOptions options)
    : DisplayGroup(display), _stage(stage), _random(random), _options(options) {
    alpha = 0;
    add<Picture>("assets/images/game/particle/lightning.png", Device::canvas);
}

void ThunderEffect::show() {
    if (_next) return;
    // With the default options the pause is 4000 to 12000 ms, longer than the 1200 ms of flashes.
    // The show() at the end sets the next pause only because a timer that is firing no longer
    // counts as pending in _next.
    _next = timeline().after(1000 * _random.integer(_options.minSeconds, _options.maxSeconds), [this] {
        _stage.play("assets/sounds/game/particle/thunder.mp3", {.channel = thunderChannel});
        flash(fadesInFlash);
        show();
    });
}

void ThunderEffect::flash(int fadesLeft) {
    if (fadesLeft == 0) return;
    const auto next = [this, fadesLeft] { flash(fadesLeft - 1); };
    // From 6 the targets run 1, 0, 1, 0, 1, 0: three flashes that end invisible. An even start is
    // needed for that pattern.
    tweenTo({.alpha = fadesLeft % 2 == 0 ? 1 : 0, .time = flashFadeTime, .onComplete = next});
}

// The position is read from _options, as the parameter has been moved from by then. This needs
// _options to be declared before _rest.
ShakeEffect::ShakeEffect(Random& random, ShakeOptions options)
    : _random(random), _options(std::move(options)), _rest(_options.group->position()) {}

void ShakeEffect::start() {
    if (!_isDisposed && !_tick) _tick = _options.group->timeline().everyFrame([this] { step(); });
}

void ShakeEffect::dispose() {
    if (std::exchange(_isDisposed, true)) return;
    _tick.cancel();
    _options.group->moveTo(_rest);
}

void ShakeEffect::step() {
    if (_options.amount > 0) {
        // An amount of 3 gives reaches of at most 3, 2 and 1, and the fourth frame ends the shake.
        // Offsets are taken from _rest, so they don't add up.
        const int reach = _random.integer(1, _options.amount--);
        _options.group->moveTo(_rest + Point{_random.integer(-reach, reach), _random.integer(-reach, reach)});
        return;
    }
    dispose();
    // The callback may destroy this object, so it is moved to a local first and no member is
    // touched afterwards. The group is already back, so a new shake records the true resting
    // place.
    if (const Action onComplete = std::exchange(_options.onComplete, {})) onComplete();
}

WakeUpEffect::WakeUpEffect(Display& display, WakeUpOptions options)
    : DisplayGroup(display), _options(std::move(options)) {
    const Box& screen = display.contentArea;
    if (!_options.blurImage) {
        _options.blurImage = add<Rect>(screen);
        _options.blurImage->alpha = 0.9;
    }
    insert(_options.blurImage);
    // Each lid has half of the larger height, so the two meet without a gap and cover the screen.
    const Box lid{screen.x, screen.y, screen.width, std::max(Device::canvas.height, screen.height) / 2};
    _topLid = add<Rect>(lid, black);
    _bottomLid = add<Rect>(lid.moved({0, lid.height}), black);
}

void WakeUpEffect::start() {
    const auto clearSight = [this] {
        timeline().tween(_options.blurImage, {.alpha = 0, .time = 2000, .onComplete = _options.onComplete});
    };
    const auto openWide = [this, clearSight] { openTo(_topLid->height, 2000, clearSight); };
    // The eyes open a little, droop, open wide and then lose the blur: 1500 + 1000 + 2000 + 2000
    // ms.
    openTo(40, 1500, [this, openWide] { openTo(20, 1000, openWide); });
}

// Each lid moves by `opening` from its closed place, so 40 leaves a gap of 80. Both take the same
// time, so one callback is enough.
void WakeUpEffect::openTo(double opening, double time, Action then) {
    const double top = display().contentArea.y;
    _bottomLid->tweenTo({.y = top + _topLid->height + opening, .time = time});
    _topLid->tweenTo({.y = top - opening, .time = time, .onComplete = std::move(then)});
}

HallucinationEffect::HallucinationEffect(Display& display, Particles& particles) : DisplayGroup(display) {
    particles.createParticle("mental_delusion_spots", *this, {290, 200});
    particles.createParticle("mental_delusion_clouds", *this, {290, 360});
}

void HallucinationEffect::start() {
    // The cast is unchecked: nothing but particle emitters may be a child of this group.
    for (const auto& emitter : children()) static_cast<ParticleEmitter&>(*emitter).start();
}

}
