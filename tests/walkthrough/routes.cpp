/*
 * Gathers routes into one shared list as RegisterRoutes objects are constructed, and picks from it
 * the one route to take first towards a goal, not the whole way.
 */
#include "walkthrough/routes.h"

#include <deque>

namespace nightfolio::walkthrough {
namespace {

std::vector<Route>& allRoutes() {
    // Made on the first call, so a RegisterRoutes object constructed before main still finds the
    // list ready.
    static std::vector<Route> routes;
    return routes;
}

/// Breadth first, backwards from the goal, to the first open route that starts at `from`.
const Route* search(const Game& game, const std::string& from, const std::string& to) {
    std::set<std::string> reached{to};
    for (std::deque<std::string> frontier{to}; !frontier.empty(); frontier.pop_front()) {
        for (const Route& route : allRoutes()) {
            if (route.to != frontier.front() || (route.isOpen && !route.isOpen(game))) continue;
            // Scenes nearer the goal are searched first, so this route begins a shortest way. The
            // pointer leads into the shared vector, and a later registration may invalidate it.
            if (route.from == from) return &route;
            if (reached.insert(route.from).second) frontier.push_back(route.from);
        }
    }
    return nullptr;
}

}

Move touchAt(Point position) {
    return [position](Player& player) { player.touch(position); };
}

Move backButton() {
    return [](Player& player) { player.pressBack(); };
}

RegisterRoutes::RegisterRoutes(std::initializer_list<Route> routes) {
    allRoutes().insert(allRoutes().end(), routes);
}

const Route* firstStep(const Game& game, const std::string& from, const std::string& to) {
    const Route* onFoot = search(game, from, to);
    return onFoot ? onFoot : search(game, Route::anywhere, to);
}

}
