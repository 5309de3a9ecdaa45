/*
 * Keeps the names of the carried items in the game record and shows them through a tab, a bar and
 * a label. The record is what counts: the bar is rebuilt from it after a pick-up or a discard and
 * whenever it opens. The selection lives only here, as a pointer into the item catalogue, and
 * every change to it passes through select, which brings label, drop button, highlight and caption
 * into line. Tab and bar are made when first needed, so code that touches them has to test for
 * them.
 */
#include "game/inventory/inventory.h"

#include "game/inventory/briefcase_views.h"
#include "game/ui/scene.h"
#include "game/ui/ui.h"
#include "platform/platform.h"

namespace nightfolio {
namespace {

constexpr double captionTime = 4000;

}

void Inventory::show() {
    if (!_button) {
        _button = _game.ui.tabLayer().add<BriefcaseTab>([this] {
            _game.stage.play("assets/sounds/game/briefcase_open.mp3");
            toggle();
        });
    }
    _button->showOpened(isOpen());
    _button->slideIn();
}

void Inventory::hide() {
    close();
    if (_button) _button->isVisible = false;
}

void Inventory::open() {
    // The bar is kept once made and later only hidden, so having one does not mean that it is
    // open.
    if (!_group) _group = _game.ui.tabLayer().add<ItemBar>();
    // Needed here because refreshItems does nothing as long as there is no bar, so earlier
    // pick-ups are not in it yet.
    refreshItems();
    _group->slideUp();
    if (_button) _button->showOpened(true);
}

void Inventory::close() {
    clearSelection();
    _bigItem.remove();
    if (!isOpen()) return;
    _group->slideDown([this] {
        // An icon can still be touched on its way down; with none touched, a caption shown since stays.
        if (hasSelection()) clearSelection();
        if (_button) _button->showOpened(false);
    });
}

void Inventory::toggle() {
    // A bar on its way down still counts as open, so a tap during the slide closes it again
    // instead of reopening it.
    isOpen() ? close() : open();
}

bool Inventory::isOpen() const {
    return _group && _group->isVisible;
}

std::vector<std::string> Inventory::getItems() const {
    return _game.record().inventory;
}

bool Inventory::hasItem(const std::string& name) const {
    return std::ranges::count(_game.record().inventory, name) > 0;
}

bool Inventory::hasPickedUpItem(const std::string& name) const {
    // Discarding does not clear this flag, so it stays true for an item that is no longer carried.
    return _game.state.isSet("item.pickedUp." + name);
}

bool Inventory::hasDiscardedItem(const std::string& name) const {
    return _game.state.isSet("item.discarded." + name);
}

void Inventory::pickUp(const std::string& name, bool silent) {
    // An item that is already carried is not added twice, and gives no sound, caption or picture.
    if (!hasItem(name)) {
        _game.edit().inventory.push_back(name);
        _game.state.set("item.pickedUp." + name);
        if (_button) _game.stage.play("assets/sounds/game/item_pickup.mp3");
        // A name without a catalogue entry is still recorded, but has no caption and no icon in
        // the bar.
        if (const Item* item = items::find(name); item && !silent) {
            _game.hud.showCaption(
                {.text = item->firstCaption.empty() ? item->description : item->firstCaption, .time = captionTime});
            if (item->bigImage) showBigItem(*item->bigImage);
        }
    }
    refreshItems();
}

void Inventory::openAndPickUp(const std::string& name) {
    open();
    pickUp(name);
}

void Inventory::discard(const std::string& name) {
    if (hasItem(name)) {
        // Removes every entry of that name, should the record hold more than one.
        std::erase(_game.edit().inventory, name);
        _game.state.set("item.discarded." + name);
        if (hasSelectedItem(name)) clearSelection();
    }
    refreshItems();
}

void Inventory::select(const Item* item) {
    const Item* before = std::exchange(_selectedItem, item);
    // Tapping the selected item again makes no sound, but shows its caption anew.
    if (item != before) _game.stage.play(_game.stage.itemSelectSound);
    // Also with nothing selected before: closing the bar takes a pick-up's caption away too.
    refreshSelection();
}

void Inventory::refreshSelection() {
    _selectedItemCaptionGroup.remove();
    _dropButton.remove();
    if (_group) _group->highlight(_selectedItem);
    if (!_selectedItem) return _game.hud.hideCaption();

    _selectedItemCaptionGroup = _game.ui.stageRoot().add<ItemLabel>(_selectedItem->caption);
    // The button is offered only in the scene that the item names as its place to be dropped.
    if (_selectedItem->dropScene == _game.platform.scenes.currentSceneName()) {
        _dropButton =
            _game.ui.newLabelButton({_game.device.screen.x + 5, 250, 80, 30}, "Drop", [this] { dropSelected(); });
    }
    _game.hud.showCaption({.text = _selectedItem->description, .time = captionTime});
}

void Inventory::refreshItems() {
    if (!_group) return;
    std::vector<const Item*> known;
    for (const auto& name : _game.record().inventory) {
        if (const Item* item = items::find(name)) known.push_back(item);
    }
    // The address of the item is kept as the selection, which works because the bar is given
    // pointers into the catalogue and not copies.
    _group->setItems(known, [this](const Item& item) { select(&item); });
}

void Inventory::showBigItem(const Item::BigImage& image) {
    constexpr double fadeTime = 500, holdTime = 2000;
    // Only the newest is the current one, which closing the bar takes away; an earlier one fades out by itself.
    const auto picture = _bigItem = _game.ui.stageRoot().add<Picture>(image.file, image.box);
    picture->alpha = 0;
    picture->tweenTo({.alpha = 1, .time = fadeTime});
    // The delay counts the fade-in too: full at 500, held until 2500, gone at 3000.
    picture->tweenTo(
        {.alpha = 0, .time = fadeTime, .delay = fadeTime + holdTime, .onComplete = [picture] { picture.remove(); }});
}

void Inventory::dropSelected() {
    // A copy, because discard clears the selection and leaves _selectedItem null. The event goes
    // out last, so the scene finds the item already gone from the record.
    const std::string name = _selectedItem->name;
    discard(name);
    _game.triggerEvent({SceneEvent::Type::inventoryDrop, name});
}

}
