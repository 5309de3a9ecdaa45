#include <gtest/gtest.h>

#include "game/checkpoints/checkpoints.h"
#include "game/game.h"
#include "game/scene_names.h"
#include "support/scratch_folder.h"
#include "walkthrough/legs.h"

namespace nightfolio::proof {
namespace {

using platform::readWholeFile;

std::filesystem::path saveFileIn(const std::filesystem::path& folder) {
    return folder / "documents/game.json";
}

/// The saves that the story writes as the walkthrough plays it from Play to the credits, in order: the file as it
/// stands at the end of each frame in which it was written.
const std::vector<Json>& walkthroughSaves() {
    static const std::vector<Json> saves = [] {
        const ScratchFolder folder;
        Driver driver(Options{.dataDirectory = folder.path()});
        walkthrough::Player player(driver);
        std::vector<Json> written;
        std::filesystem::file_time_type lastWrite;
        driver.afterFrame = [&] {
            std::error_code missing;
            const auto time = std::filesystem::last_write_time(saveFileIn(folder.path()), missing);
            if (missing || time == lastWrite) return;
            lastWrite = time;
            written.push_back(Json::decode(readWholeFile(saveFileIn(folder.path())).value_or("")).value_or(Json()));
        };
        player.wait(500);
        walkthrough::playLegs(player, driver, 0, 999);
        return written;
    }();
    return saves;
}

/// What a checkpoint has written once its first scene has been entered.
Json checkpointSave(const std::string& name) {
    const ScratchFolder folder;
    Driver driver(Options{.dataDirectory = folder.path(), .checkpoint = name});
    driver.wait(100);
    driver.platform().deviceEvents.onExit();
    return Json::decode(readWholeFile(saveFileIn(folder.path())).value_or("")).value_or(Json());
}

void expectPlayable(const Json& save, const std::string& where) {
    try {
        (void)GameState::fromJson(save);
    } catch (const SaveFault& fault) {
        ADD_FAILURE() << where << ": " << fault.what();
    }
}

TEST(ReachableSaves, EverySaveOfTheWalkthroughAndOfEveryCheckpointLoadsAgain) {
    const auto& saves = walkthroughSaves();
    ASSERT_GT(saves.size(), 100u);
    for (size_t index = 0; index < saves.size(); ++index) expectPlayable(saves[index], "save " + std::to_string(index));
    for (const std::string& name : checkpointNames()) expectPlayable(checkpointSave(name), name);
}

/// How a checkpoint's save differs from one that the story wrote: the fields of the story's progress must be the
/// same, and whatever the checkpoint has recorded the story must have recorded too. What only the way there decides
/// (the scenes seen, the conversations held, the moves of a puzzle) is not compared.
std::vector<std::string> differences(const Json& checkpoint, const Json& played) {
    std::vector<std::string> found;
    const auto member = [](const Json& save, const std::string& key) {
        const auto* members = save.as<Json::Object>();
        return members && members->contains(key) ? members->at(key) : Json();
    };
    const auto asSet = [&](const Json& save, const std::string& key) {
        std::set<std::string> names;
        const Json list = member(save, key);
        if (const auto* items = list.as<Json::Array>()) {
            for (const Json& item : *items) names.insert(item.encode());
        } else if (const auto* members = list.as<Json::Object>()) {
            for (const auto& [name, value] : *members) names.insert(name + "=" + value.encode());
        }
        return names;
    };
    for (const char* key : {"currentChapter", "currentPlace", "hasMobilePhone", "stopFastTravel", "activeCall"}) {
        if (member(checkpoint, key) != member(played, key))
            found.push_back(std::string(key) + " " + member(checkpoint, key).encode() + " for " +
                            member(played, key).encode());
    }
    for (const char* key : {"places", "inventory", "contacts"}) {
        if (asSet(checkpoint, key) != asSet(played, key))
            found.push_back(std::string(key) + " " + member(checkpoint, key).encode() + " for " +
                            member(played, key).encode());
    }
    for (const char* key : {"events", "values"}) {
        const auto story = asSet(played, key);
        for (const std::string& name : asSet(checkpoint, key)) {
            if (!story.contains(name)) found.push_back(std::string(key) + " holds " + name);
        }
    }
    const auto asleep = [&](const Json& save) { return member(member(save, "values"), "story.asleep"); };
    if (asleep(checkpoint) != asleep(played)) found.push_back("story.asleep " + asleep(checkpoint).encode());
    // What has been used up is as much the story's progress as what is carried: a placed piece is drawn in place.
    const auto usedUp = [&](const Json& save) {
        std::set<std::string> names;
        for (const std::string& value : asSet(save, "values")) {
            if (value.starts_with("item.discarded.")) names.insert(value);
        }
        return names;
    };
    for (const std::string& name : usedUp(played)) {
        if (!usedUp(checkpoint).contains(name)) found.push_back("values lack " + name);
    }
    return found;
}

/// A checkpoint that goes into the inner game has not yet saved its scene in the long form. The walkthrough takes the
/// taxi straight into the rivals' entrance and never steps back out to the street, whose state is the same.
std::string sceneOf(const Json& save) {
    const std::string scene =
        fullSceneName(save["currentScene"].as<std::string>() ? *save["currentScene"].as<std::string>() : "");
    return scene == "scene.game.rivals.front" ? "scene.game.rivals.entrance" : scene;
}

TEST(ReachableSaves, EveryCheckpointIsASaveThatTheStoryWrites) {
    const auto& saves = walkthroughSaves();
    for (const std::string& name : checkpointNames()) {
        const Json checkpoint = checkpointSave(name);
        std::optional<std::vector<std::string>> closest;
        for (const Json& played : saves) {
            if (sceneOf(played) != sceneOf(checkpoint)) continue;
            auto found = differences(checkpoint, played);
            if (!closest || found.size() < closest->size()) closest = std::move(found);
        }
        if (!closest) {
            ADD_FAILURE() << name << ": the story saves nothing at " << checkpoint["currentScene"].encode();
            continue;
        }
        std::string lines;
        for (const std::string& line : *closest) lines += "\n    " + line;
        EXPECT_TRUE(closest->empty()) << name << " differs from the closest save of the story:" << lines;
    }
}

}
}
