#pragma once

#include "game/inventory/items.h"
#include "game/types.h"

namespace nightfolio {

class BriefcaseTab;
class Game;
class ItemBar;

/// The detective's briefcase: what he carries, what he has selected, and the tab and bar that show it.
class Inventory {
public:
    explicit Inventory(Game& game) : _game(game) {}

    /// The tab.
    void show();
    void hide();
    /// The bar. Closing it clears the selection.
    void open();
    void close();
    void toggle();
    /// Also while the bar is still sliding away.
    bool isOpen() const;

    std::vector<std::string> getItems() const;
    bool hasItem(const std::string& name) const;
    bool hasPickedUpItem(const std::string& name) const;
    bool hasDiscardedItem(const std::string& name) const;
    /// A silent pick-up shows no caption and no big picture.
    void pickUp(const std::string& name, bool silent = false);
    void openAndPickUp(const std::string& name);
    void discard(const std::string& name);

    /// Null when nothing is selected.
    const Item* getSelectedItem() const { return _selectedItem; }
    bool hasSelection() const { return _selectedItem != nullptr; }
    bool hasSelectedItem(const std::string& name) const { return _selectedItem && _selectedItem->name == name; }
    void clearSelection() { select(nullptr); }

private:
    void select(const Item* item);
    void refreshSelection();
    void refreshItems();
    void showBigItem(const Item::BigImage& image);
    void dropSelected();

    Game& _game;
    Ref<BriefcaseTab> _button;
    Ref<ItemBar> _group;
    const Item* _selectedItem = nullptr;
    Ref<DisplayObject> _selectedItemCaptionGroup;
    Ref<DisplayObject> _dropButton;
    Ref<Picture> _bigItem;
};

}
