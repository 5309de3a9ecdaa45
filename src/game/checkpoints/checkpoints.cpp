/*
 * Puts a named point of the story on screen. The name is matched to a table entry, a new game is
 * started, the entry's settings change it in order, and then the scene is entered. Shortcut names
 * are picked out first: the snake and dialog ones still play up to a fixed checkpoint, while a
 * test picture starts no new game.
 */
#include "game/checkpoints/checkpoints.h"

#include "game/checkpoints/checkpoint_settings.h"
#include "game/dialog/dialog_overlay.h"
#include "game/flow.h"
#include "game/ui/scene.h"
#include "platform/platform.h"

namespace nightfolio {
namespace {

/// A spot that is not listed stands for its place, a place for its chapter, and a chapter for the first.
Checkpoint nearestCheckpoint(std::string name) {
    const auto table = checkpointTable();
    const auto isListed = [&] { return std::ranges::count(table, name, &Checkpoint::name) > 0; };
    const std::string asked = name;
    // Cutting at slashes alone would lose the room, because its spots are joined on by a dash: an
    // unlisted "chapter1/office/ray_office-x" would be tried next as "chapter1/office".
    if (!isListed() && name.starts_with("chapter1/office/") && name.find("ray_office") != name.npos) {
        name = "chapter1/office/ray_office";
    }
    while (!isListed()) name = name.find('/') == name.npos ? table.front().name : name.substr(0, name.rfind('/'));

    if (name != asked) platform::console::print("There is no checkpoint " + asked + ". Starting at " + name + ".");
    return *std::ranges::find(table, name, &Checkpoint::name);
}

void jump(Game& game, const std::string& name) {
    const Checkpoint checkpoint = nearestCheckpoint(name);
    game.startNew();
    game.edit().showChapterHeading = false;
    for (const Setting& setting : checkpoint.settings) setting(game);
    checkpoint.enter ? checkpoint.enter(game) : game.go();
}

}

std::vector<std::string> checkpointNames() {
    std::vector<std::string> names;
    for (const Checkpoint& checkpoint : checkpointTable()) names.push_back(checkpoint.name);
    return names;
}

void jumpToCheckpoint(Game& game, const std::string& name) {
    // Without a slash `find` gives npos, and adding 1 wraps to 0, so the whole name is kept;
    // "dialog/others.nurse" gives "others.nurse".
    const std::string argument = name.substr(name.find('/') + 1);
    if (name == "snake") {
        jump(game, "chapter1/office/ray_office-deskopen");
        game.flow.gotoScene("cellphone.snake");
    } else if (name.starts_with("dialog/")) {
        jump(game, "chapter2/devove/lobby");
        game.dialog.show({.scene = static_cast<Scene*>(game.platform.scenes.currentScene()), .name = argument});
    } else if (name.starts_with("test/")) {
        game.flow.gotoTestScene({.background = argument});
    } else {
        jump(game, name);
    }
}

}
