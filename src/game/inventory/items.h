#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/geometry.h"

namespace nightfolio {

struct Item {
    struct BigImage {
        std::string file;
        platform::Box box;
    };

    std::string name;
    std::string caption;
    std::string description;
    std::string imageFile;
    std::optional<BigImage> bigImage;
    /// Shown on picking it up, in place of the description.
    std::string firstCaption;
    /// The one scene in which the briefcase offers to drop it.
    std::string dropScene;
};

namespace items {
const std::vector<Item>& list();
/// Null for a name that the catalogue lacks.
const Item* find(std::string_view name);
}

}
