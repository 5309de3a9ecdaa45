#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace nightfolio {

/// Scenes may be named with or without "scene." in front; this gives the form with it.
std::string fullSceneName(std::string_view name);
bool isScene(std::string_view name);
/// Whether a saved game may stand in it: a scene of the story that needs nothing handed to it.
bool isResumableScene(std::string_view name);
std::vector<std::string> sceneNames();

}
