/*
 * Draws the inventory's tab, bar and label, and slides the tab and bar in from the edges of the
 * screen. The views decide nothing about the game: items and the selection are handed in, and taps
 * go back through callbacks. The visibility of the bar doubles as its open state, which is why it
 * changes only at set moments of a slide.
 */
#include "game/inventory/briefcase_views.h"

#include "platform/display/display.h"

namespace nightfolio {
namespace {

constexpr double tabWidth = 41;
constexpr double barMargin = 104;
constexpr double barSlideTime = 200;

Box iconBox(size_t slot) {
    // Slots are 40 apart and icons 39 wide, so slot 0 starts at 5 and slot 3 at 125.
    return {5 + 40 * slot, 6, 39, 39};
}

}

BriefcaseTab::BriefcaseTab(platform::Display& display, const Action& onRelease)
    : DisplayGroup(display, {0, display.contentArea.bottom() - 72}) {
    isVisible = false;
    add<Picture>("assets/images/hud/right_tab.png", Box{0, 0, tabWidth, 60});
    _buttonClosed = add<ImageButton>(
        Box{7, 10.5, 35, 39}, ButtonOptions{.image = "assets/images/hud/items_closed.png", .releaseAction = onRelease});
    // Both buttons lie in nearly the same place and are visible until showOpened picks one, so
    // call that before the tab slides in.
    _buttonOpened =
        add<ImageButton>(Box{5.5, 10.5, 30, 39},
                         ButtonOptions{.image = "assets/images/hud/items_opened.png", .releaseAction = onRelease});
}

void BriefcaseTab::slideIn() {
    // A tab that is already visible stays put, so repeated calls do not restart the slide.
    if (std::exchange(isVisible, true)) return;
    x = display().contentArea.right();
    timeline().cancelAll();
    tweenTo({.x = x - tabWidth, .time = 250});
}

void BriefcaseTab::showOpened(bool isOpened) {
    _buttonOpened->isVisible = isOpened;
    _buttonClosed->isVisible = !isOpened;
}

ItemBar::ItemBar(platform::Display& display)
    : DisplayGroup(display, {display.contentArea.x + barMargin, display.contentArea.bottom() + 20}) {
    isVisible = false;
    add<Picture>("assets/images/hud/items_bar.png", Box{0, 0, display.contentArea.width - 2 * barMargin, 52});
    _selectedItemHover = add<Picture>("assets/images/game/items/active.png", iconBox(0));
    _itemGroup = add<DisplayGroup>();
}

void ItemBar::slideUp() {
    isVisible = true;
    // Cancels a slide down that is still under way, whose end would hide the reopened bar.
    timeline().cancelAll();
    tweenTo({.y = display().contentArea.bottom() - 62, .time = barSlideTime});
}

void ItemBar::slideDown(Action onHidden) {
    timeline().cancelAll();
    // The bar counts as visible until the slide is over. It is hidden before the callback, so
    // whoever asks from there finds it closed.
    tweenTo({.y = display().contentArea.bottom() + 10, .time = barSlideTime, .onComplete = [this, onHidden] {
                 isVisible = false;
                 onHidden();
             }});
}

void ItemBar::setItems(const std::vector<const Item*>& items, const std::function<void(const Item&)>& onSelect) {
    // Kept in slot order, because highlight works out the slot from the position in this list.
    _items = items;
    _itemGroup->clearChildren();
    highlight(nullptr);
    for (size_t slot = 0; slot < items.size(); ++slot) {
        // The touch handler below keeps this pointer, so an item must outlive its icon.
        const Item* item = items[slot];
        const auto icon = _itemGroup->add<Picture>(item->imageFile, iconBox(slot));
        // The icon keeps the finger that came down on it: while the bar slides, it moves away from under it.
        icon->onTouch([=, icon = icon.get()](const TouchEvent& event) {
            if (event.isDown()) icon->takeTouchFocus();
            if (event.isUp() && icon->hasTouchFocus()) onSelect(*item);
            return true;
        });
    }
}

void ItemBar::highlight(const Item* item) {
    // Null, or an item that is not in the bar, is not found; the hover is then hidden and its x is
    // that of the slot after the last.
    const auto found = std::ranges::find(_items, item);
    _selectedItemHover->isVisible = found != _items.end();
    _selectedItemHover->x = iconBox(static_cast<size_t>(found - _items.begin())).x;
}

ItemLabel::ItemLabel(platform::Display& display, const std::string& caption)
    : DisplayGroup(display, {display.contentArea.center().x, display.contentArea.bottom() - 82}) {
    // The box is laid around the origin, so the group's own position is the middle of the label.
    add<RoundedRect>(Box::around({}, 160, 30), 12, Color{0, 0, 0, 0.6});
    add<TextLabel>(caption, TextStyle{systemBoldFont, 14})->centerAt({});
}

}
