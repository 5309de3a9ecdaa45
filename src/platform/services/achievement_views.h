#pragma once

#include <set>

#include "platform/display/display_group.h"
#include "platform/services/achievement_catalogue.h"

namespace platform {

/// Slides up from the bottom edge, clear of the app's captions, and removes itself. Touches pass through it.
class AchievementBanner final : public DisplayGroup {
public:
    AchievementBanner(Display& display, const std::string& artFolder, const AchievementListing& listing, Action onGone);
};

/// Every achievement, a page at a time, over the whole screen. Its close button removes it.
class AchievementsPanel final : public DisplayGroup {
public:
    AchievementsPanel(Display& display, AchievementCatalogue catalogue, std::set<std::string> earned);

private:
    void addButton(const std::string& file, Point center, Action action);
    void showPage(int page);
    void addCard(const AchievementListing& listing, Point topLeft);

    AchievementCatalogue _catalogue;
    std::set<std::string> _earned;
    Ref<DisplayGroup> _cards;
    int _page = 0;
};

}
