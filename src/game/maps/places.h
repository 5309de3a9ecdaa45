#pragma once

#include <optional>
#include <span>
#include <string>

#include "game/state/game_state.h"
#include "platform/geometry.h"

namespace nightfolio {

/// Somewhere the taxi goes.
struct Place {
    struct Icon {
        platform::Point position;
        const char* name;

        platform::Box box() const { return {position.x, position.y, 58, 46}; }
        std::string fileName() const;
    };
    struct Caption {
        const char* text;
        platform::Box box;
        const char* name;

        std::string fileName() const;
    };

    const char* key;
    /// Where the taxi drops the detective.
    const char* sceneName;
    /// The only chapter in which he has a reason to go there, if there is just one.
    std::optional<Chapter> chapter;
    Icon icon;
    Caption caption;
};

std::span<const Place> allPlaces();
/// Null for an unknown key.
const Place* findPlace(std::string_view key);

}
