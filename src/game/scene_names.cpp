/*
 * Brings scene names to their full form before looking them up among the registered scenes, so
 * callers may use either form.
 */
#include "game/scene_names.h"

#include "game/ui/scene.h"

namespace nightfolio {

// "menu" becomes "scene.menu", and "scene.menu" stays as it is.
std::string fullSceneName(std::string_view name) {
    constexpr std::string_view prefix = "scene.";
    return std::string(name.starts_with(prefix) ? "" : prefix).append(name);
}

bool isScene(std::string_view name) {
    return Scenes::isModuleAvailable(fullSceneName(name));
}

bool isResumableScene(std::string_view name) {
    const SceneModule* module = Scenes::find(fullSceneName(name));
    // An unknown name counts as not resumable.
    return module && module->isResumable;
}

std::vector<std::string> sceneNames() {
    std::vector<std::string> names;
    for (const auto& [name, module] : Scenes::all()) names.push_back(name);
    return names;
}

}
