#pragma once

#include "game/inventory/items.h"
#include "game/types.h"

namespace nightfolio {

/// The tab on the right edge of the screen. It is made hidden.
class BriefcaseTab final : public DisplayGroup {
public:
    BriefcaseTab(platform::Display& display, const Action& onRelease);

    void slideIn();
    void showOpened(bool isOpened);

private:
    Ref<ImageButton> _buttonOpened;
    Ref<ImageButton> _buttonClosed;
};

/// The row of carried items along the bottom edge. It is made hidden.
class ItemBar final : public DisplayGroup {
public:
    explicit ItemBar(platform::Display& display);

    void slideUp();
    void slideDown(Action onHidden);
    void setItems(const std::vector<const Item*>& items, const std::function<void(const Item&)>& onSelect);
    /// Null highlights nothing.
    void highlight(const Item* item);

private:
    Ref<DisplayGroup> _itemGroup;
    Ref<Picture> _selectedItemHover;
    std::vector<const Item*> _items;
};

/// The selected item's name, above the bar.
class ItemLabel final : public DisplayGroup {
public:
    ItemLabel(platform::Display& display, const std::string& caption);
};

}
