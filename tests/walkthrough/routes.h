#pragma once

#include "walkthrough/player.h"

namespace nightfolio::walkthrough {

using Move = std::function<void(Player&)>;
using Progress = std::function<bool(const Game&)>;

Move touchAt(Point position);
Move backButton();

/// One way from a scene to the next, both named without "scene.".
struct Route {
    /// Stands for any scene, in a route that is taken only when no other leads there: the phone's map.
    static constexpr const char* anywhere = "*";

    std::string from;
    std::string to;
    Move take;
    /// For a way that is not always open.
    Progress isOpen;
};

struct RegisterRoutes {
    RegisterRoutes(std::initializer_list<Route> routes);
};

/// Null when there is no way.
const Route* firstStep(const Game& game, const std::string& from, const std::string& to);

}
