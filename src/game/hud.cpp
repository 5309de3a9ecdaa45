/*
 * Puts the tabs, one caption and one notice over the current scene. Showing a caption first
 * dismisses the one before it, and destroyCaption clears the box, its touch layer, its timer and
 * its callback together, so none of them outlives the others. A chain is built from single
 * captions, where the callback of each link shows the next. Notices run apart from captions and
 * simply fade in and out by timer.
 */
#include "game/hud.h"

#include "game/game.h"
#include "game/inventory/inventory.h"
#include "game/phone/phone.h"
#include "game/stage/stage.h"
#include "game/ui/caption_box.h"
#include "game/ui/ui.h"
#include "lib/fonts.h"

namespace nightfolio {
namespace {

constexpr double noticeFadeTime = 500;
constexpr double noticeTime = 3000;

}

void Hud::show() {
    if (_game.record().hasMobilePhone) _game.phone.show();
    _game.inventory.show();
}

void Hud::hide() {
    _game.phone.hide();
    _game.inventory.hide();
    hideCaption();
}

std::optional<int> Hud::showCaption(CaptionOptions options) {
    // A callback may show a caption of its own, which has to go in its turn.
    while (_caption) hideCaption();
    // Tested only after the old caption has gone, so that one is dismissed and called back even
    // when the new one is refused. The refused one's callback is dropped without a call.
    if (_refusesCaptions) return std::nullopt;

    _caption =
        _game.ui.stageRoot().add<Caption>(_game.fonts, CaptionBoxOptions{options.text, options.who, options.delay});
    _caption->show();
    _callback = std::move(options.callback);
    // Each caption starts as a single one; showLink sets the flag again once this call has
    // returned.
    _isChain = false;
    _filterTouch = options.filterTouch;
    _touchLayer = _game.ui.newTouchFullScreen([this](const TouchEvent& event) { return onCaptionTouch(event); });
    // The number tells captions apart: a late hideCaption(4) does nothing once caption 5 is up.
    const int id = ++_captionID;
    if (options.time) {
        // The wait starts with the text: if it takes 1200 to show and the time is 4000, the timer
        // is set to 5200.
        _autoHide = _game.ui.timeline.after(_caption->getTimeToShow() + *options.time, [this, id] { hideCaption(id); });
    }
    return id;
}

void Hud::showCaptionChain(CaptionChainOptions options) {
    showLink(std::make_shared<const CaptionChainOptions>(std::move(options)), 0);
}

void Hud::showLink(const std::shared_ptr<const CaptionChainOptions>& chain, size_t index) {
    // Past the last link the chain is complete. An empty chain gets here at once and still calls
    // back.
    if (index == chain->chain.size()) {
        if (chain->callback) chain->callback();
        return;
    }
    CaptionOptions link = chain->chain[index];
    // The chain's setting replaces whatever the link itself asked for.
    link.filterTouch = chain->filterTouch;
    // The lambda shares ownership of the chain, which keeps it alive until its last link has gone.
    link.callback = [=, this, own = link.callback] {
        if (own) own();
        showLink(chain, index + 1);
    };
    // A refused link ends the chain here, and neither the link's callback nor the chain's is
    // called.
    if (showCaption(std::move(link))) _isChain = true;
}

void Hud::hideCaption(std::optional<int> id) {
    if (!_caption || (id && *id != _captionID)) return;
    // A number means a tap or the timer, so the callback runs and a chain moves on. Without one a
    // chain's callback is dropped, which is what cuts it short. The copy is taken before
    // destroyCaption empties the field, and called after it, so that the callback can show a
    // caption that stays.
    const Action callback = id || !_isChain ? _callback : nullptr;
    destroyCaption();
    if (callback) callback();
}

void Hud::destroyCaption() {
    if (const auto caption = std::exchange(_caption, {})) caption->hideAndDestroy();
    _touchLayer.remove();
    _autoHide.cancel();
    _callback = nullptr;
}

bool Hud::onCaptionTouch(const TouchEvent& event) {
    // Read first, because the callback run by hideCaption may show another caption and overwrite
    // the field.
    const bool wasFiltering = _filterTouch;
    // The first tap completes text that is still coming, and a later one dismisses the caption. In
    // between, while it is still appearing, a tap does neither.
    if (event.isUp() && _caption->isScrollingText()) {
        _caption->setFullText();
    } else if (event.isUp() && !_caption->isShowing()) {
        hideCaption(_captionID);
    }
    // A callback that has begun a scene change must not have it undone by whatever lies under the finger.
    return wasFiltering || (_caption && (_isChain || _filterTouch)) || _refusesCaptions;
}

void Hud::showNotice(NoticeOptions options) {
    // The delay is set to zero before the lambda copies the options; otherwise the delayed call
    // would only wait again.
    if (const double delay = std::exchange(options.delay, 0); delay > 0) {
        _game.ui.timeline.after(delay, [this, options] { showNotice(options); });
        return;
    }
    hideNotice();
    const Box& screen = _game.device.screen;
    _notice = _game.ui.stageRoot().add<DisplayGroup>(Point{screen.x + 10, screen.center().y});
    _notice->add<Rect>(Box{0, 0, 190, 60}, Color{0, 0, 0, 0.5});
    double left = 8;
    if (const auto& icon = options.icon) {
        _notice->add<Picture>(icon->imageFile, Box{left, 5, icon->width, icon->height});
        left += icon->width + 7;
    }
    _notice->add<TextLabel>(options.text, TextStyle{systemBoldFont, 14}, Point{left, 20});
    _notice->alpha = 0;
    _notice->tweenTo({.alpha = 1, .time = noticeFadeTime});
    // Not the notice's own: a later notice that replaces this one goes when this one would have gone.
    _game.ui.timeline.after(noticeTime, [this] { hideNotice(); });
    _game.stage.play("assets/sounds/game/notice.mp3");
}

void Hud::hideNotice() {
    const auto notice = std::exchange(_notice, {});
    if (!notice) return;
    // Stops a fade-in that is still running, which would work against the fade-out. The lambda
    // below holds its own reference, as _notice may be a newer notice by then.
    notice->timeline().cancelAll();
    notice->tweenTo({.alpha = 0, .time = noticeFadeTime, .onComplete = [notice] { notice.remove(); }});
}

}
