#pragma once

#include <string>
#include <vector>

namespace platform {

/// An achievement as it is registered with a store.
struct AchievementListing {
    std::string identifier;
    std::string title;
    std::string line;
    std::string icon;
};

/// What an app registers with its game services.
struct AchievementCatalogue {
    std::vector<AchievementListing> listings;
    /// Holds banner.png, panel.png, card.png, close.png, previous.png and next.png.
    std::string artFolder;
};

}
