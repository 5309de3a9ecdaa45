#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <random>

#include "game/game.h"
#include "platform/storage/file_storage.h"
#include "proof/monkey.h"
#include "support/scratch_folder.h"
#include "walkthrough/legs.h"

namespace nightfolio::proof {
namespace {

using platform::FileStorage;

#ifdef __SANITIZE_ADDRESS__
constexpr int actionsAfterContinuing = 40;
#else
constexpr int actionsAfterContinuing = 120;
#endif

/// A record of some size, so that a write takes long enough to be cut short, but not so long that encoding it takes
/// most of the time.
Json bulkyRecord(int mark) {
    Json::Array events;
    for (int index = 0; index < 4'000; ++index) events.emplace_back("event." + std::to_string(index * mark));
    return Json::Object{{"mark", mark}, {"events", events}};
}

TEST(SavingUnderFire, AKilledWriterLeavesTheOldFileOrTheNewOne) {
    const ScratchFolder folder;
    const FileStorage storage(folder.path());
    const std::array records{bulkyRecord(1), bulkyRecord(2)};
    // The kills fall anywhere in the first few writes, however fast this machine writes.
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(storage.writeFileAsJson(records[0], "game.json"));
    const auto oneWrite =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
    std::mt19937 random(5);
    std::set<double> marksFound;
    int draftsLeft = 0;
    // Until some kill has fallen while a draft was on disk and both records have been found, which takes more rounds
    // on a busy machine.
    for (int round = 0; round < 200 && (draftsLeft == 0 || marksFound.size() < 2); ++round) {
        const pid_t writer = ::fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            for (int turn = 1;; ++turn) (void)storage.writeFileAsJson(records[turn % 2], "game.json");
        }
        ::usleep(std::uniform_int_distribution<useconds_t>(0, 3 * oneWrite.count())(random));
        ::kill(writer, SIGKILL);
        ::waitpid(writer, nullptr, 0);

        const auto saved = storage.getFileContentsAsJson("game.json");
        ASSERT_TRUE(saved) << "round " << round << " left no readable file";
        ASSERT_TRUE(*saved == records[0] || *saved == records[1]) << "round " << round;
        marksFound.insert((*saved)["mark"].number());
        draftsLeft += storage.exists("game.json.new");
    }
    EXPECT_EQ(marksFound.size(), 2u) << "the kills all fell at the same step";
    EXPECT_GT(draftsLeft, 0) << "no kill fell while a draft was being written";
}

/// What a kill between writing and renaming leaves: a draft, whole or cut short, beside the old file.
TEST(SavingUnderFire, ADraftLeftBesideTheFileIsIgnoredAndReplaced) {
    const ScratchFolder folder;
    const FileStorage storage(folder.path());
    const Json old = Json::Object{{"mark", 1}}, next = Json::Object{{"mark", 2}};
    ASSERT_TRUE(storage.writeFileAsJson(old, "game.json"));
    for (const std::string& draft : {std::string(R"({"mark": 3})"), std::string(R"({"ma)"), std::string()}) {
        std::ofstream(folder.path() / "game.json.new") << draft;
        EXPECT_EQ(storage.getFileContentsAsJson("game.json"), old);
        ASSERT_TRUE(storage.writeFileAsJson(next, "game.json"));
        EXPECT_EQ(storage.getFileContentsAsJson("game.json"), next);
        EXPECT_FALSE(storage.exists("game.json.new"));
        ASSERT_TRUE(storage.writeFileAsJson(old, "game.json"));
    }
}

TEST(SavingUnderFire, AWriteCutShortByAFullDiskLeavesTheOldFile) {
    const ScratchFolder folder;
    const FileStorage storage(folder.path());
    ASSERT_TRUE(storage.writeFileAsJson(Json::Object{{"mark", 1}}, "game.json"));
    const pid_t writer = ::fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
        // A file may grow to 16 kB and no more, as on a full disk: the write fails part of the way.
        const rlimit limit{16'000, 16'000};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        std::signal(SIGXFSZ, SIG_IGN);
        ::_exit(storage.writeFileAsJson(bulkyRecord(2), "game.json") ? 1 : 0);
    }
    int status = 0;
    ::waitpid(writer, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the write claimed to succeed";
    EXPECT_EQ(storage.getFileContentsAsJson("game.json"), Json(Json::Object{{"mark", 1}}));
    EXPECT_FALSE(storage.exists("game.json.new"));
}

/// A change to one field of a saved game: nothing, for taking it away.
struct Damage {
    std::string name;
    std::optional<Json> value;
};

void PrintTo(const Damage& damage, std::ostream* out) {
    *out << damage.name;
}

const std::vector<Damage>& damages() {
    static const std::vector<Damage> all{
        {"removed", std::nullopt},
        {"null", Json()},
        {"false", false},
        {"true", true},
        {"zero", 0},
        {"negative", -1},
        {"fraction", 0.5},
        {"huge", 1e300},
        {"text", "x"},
        {"sceneName", "game.nowhere"},
        {"handedScene", "game.door"},
        {"phoneScene", "cellphone.sms"},
        {"innerScene", "innergame.game"},
        {"longText", std::string(10'000, 'x')},
        {"emptyList", Json::Array{}},
        {"list", Json::Array{Json(1), Json("x"), Json()}},
        {"emptyObject", Json::Object{}},
        {"object", Json::Object{{"x", 1}, {"1", "x"}}},
    };
    return all;
}

/// A step down into a JSON value: a member's key, or an item's index.
using Step = std::variant<std::string, size_t>;
using Path = std::vector<Step>;

std::string written(const Path& path) {
    std::string text;
    for (const Step& step : path) {
        text += step.index() == 0 ? "." + std::get<0>(step) : "[" + std::to_string(std::get<1>(step)) + "]";
    }
    return text;
}

/// Every field and item, down to the leaves. Of a list, or a map whose members are alike, the first, middle and last
/// stand for all.
void collectPaths(const Json& json, Path& path, std::vector<Path>& paths) {
    const auto kind = [](const Json& value) {
        return value.as<bool>()           ? 1
               : value.as<double>()       ? 2
               : value.as<std::string>()  ? 3
               : value.as<Json::Array>()  ? 4
               : value.as<Json::Object>() ? 5
                                          : 0;
    };
    const auto isAlike = [&](const auto& values, const auto& valueOf) {
        return std::ranges::all_of(
            values, [&](const auto& value) { return kind(valueOf(value)) == kind(valueOf(*values.begin())); });
    };
    const auto sampled = [](bool isCollection, size_t count, size_t index) {
        return !isCollection || index == 0 || index == count / 2 || index + 1 == count;
    };
    if (const auto* members = json.as<Json::Object>()) {
        const bool isCollection = isAlike(*members, [](const auto& member) -> const Json& { return member.second; });
        size_t index = 0;
        for (const auto& [key, member] : *members) {
            if (!sampled(isCollection, members->size(), index++)) continue;
            path.emplace_back(key);
            paths.push_back(path);
            collectPaths(member, path, paths);
            path.pop_back();
        }
    } else if (const auto* items = json.as<Json::Array>()) {
        for (size_t index = 0; index < items->size(); ++index) {
            if (!sampled(true, items->size(), index)) continue;
            path.emplace_back(index);
            paths.push_back(path);
            collectPaths((*items)[index], path, paths);
            path.pop_back();
        }
    }
}

/// The record with the value at the path changed, or taken away.
Json damaged(Json json, const Path& path, size_t depth, const std::optional<Json>& value) {
    const Step& step = path[depth];
    const bool isLast = depth + 1 == path.size();
    if (auto* members = json.as<Json::Object>()) {
        const std::string& key = std::get<0>(step);
        if (isLast && !value) {
            members->erase(key);
        } else {
            (*members)[key] = isLast ? *value : damaged((*members)[key], path, depth + 1, value);
        }
    } else if (auto* items = json.as<Json::Array>()) {
        const size_t index = std::get<1>(step);
        if (isLast && !value) {
            items->erase(items->begin() + static_cast<std::ptrdiff_t>(index));
        } else {
            (*items)[index] = isLast ? *value : damaged((*items)[index], path, depth + 1, value);
        }
    }
    return json;
}

/// Captures standard error while it lives.
class ConsoleCapture {
public:
    ConsoleCapture() { testing::internal::CaptureStderr(); }
    ~ConsoleCapture() {
        if (!_isTaken) take();
    }
    std::string take() {
        _isTaken = true;
        return testing::internal::GetCapturedStderr();
    }

private:
    bool _isTaken = false;
};

/// The first two days as the walkthrough plays them from Play, as the game wrote them. Every record of every place
/// is in any save, with its defaults if the story has not reached it.
const std::string& playedSave() {
    static const std::string text = [] {
        const ScratchFolder folder;
        Driver driver(Options{.dataDirectory = folder.path()});
        walkthrough::Player player(driver);
        player.wait(500);
        walkthrough::playLegs(player, driver, 0, 299);
        driver.platform().deviceEvents.onExit();
        return platform::readWholeFile(folder.path() / "documents/game.json").value_or("");
    }();
    return text;
}

class DamagedSave : public testing::Test {
protected:
    /// The file is refused with a console line and kept until a new game is started, or else it plays on.
    void expectRefusedOrPlayable(const std::string& text, const std::string& what) {
        SCOPED_TRACE(what);
        std::ofstream(file, std::ios::binary) << text;
        ConsoleCapture console;
        std::optional<Driver> driver;
        try {
            driver.emplace(Options{.dataDirectory = folder.path()});
            driver->wait(700);
            const bool isPlayable = driver->game().hasSavedGame();
            const std::string lines = console.take();
            ++(isPlayable ? played : refused);
            isPlayable ? playOn(*driver) : expectKept(*driver, text, lines);
        } catch (const std::exception& error) {
            ADD_FAILURE() << "it threw: " << error.what() << "\n" << (driver ? driver->transcript() : "");
        }
        if (driver) {
            EXPECT_EQ(missingFault(*driver), std::nullopt) << driver->transcript();
        }
    }

    void playOn(Driver& driver) {
        const auto button = findPicture(driver, "menu/continue.png");
        ASSERT_TRUE(button) << "no Continue in the menu";
        driver.tap(button->center());
        driver.wait(1500);
        Monkey monkey(driver, 11, 0.01);
        for (int action = 0; action < actionsAfterContinuing && driver.missing().empty(); ++action) monkey.act();
    }

    void expectKept(Driver& driver, const std::string& text, const std::string& lines) {
        EXPECT_NE(lines.find("The saved game cannot be played"), std::string::npos) << "no word of why";
        Monkey monkey(driver, 13, 0.05);
        monkey.avoids = [&](platform::Point at) {
            const auto play = findPicture(driver, "menu/play.png");
            return play && play->contains(at);
        };
        for (int action = 0; action < 60; ++action) {
            monkey.act();
            ASSERT_EQ(platform::readWholeFile(file), text) << "rewritten\n" << driver.transcript();
        }
    }

    static std::optional<Box> findPicture(const Driver& driver, std::string_view pathEnd) {
        for (const auto& [path, box] : driver.pictures()) {
            if (path.ends_with(pathEnd)) return box;
        }
        return std::nullopt;
    }

    void TearDown() override { std::cout << refused << " refused, " << played << " played on\n"; }

    int refused = 0;
    int played = 0;
    ScratchFolder folder;
    std::filesystem::path file = [this] {
        std::filesystem::create_directories(folder.path() / "documents");
        return folder.path() / "documents/game.json";
    }();
};

TEST_F(DamagedSave, ATruncatedFileIsRefusedAndKept) {
    const std::string& whole = playedSave();
    ASSERT_FALSE(whole.empty());
    for (const size_t length : {size_t{0}, size_t{1}, whole.size() / 3, whole.size() / 2, whole.size() - 2}) {
        expectRefusedOrPlayable(whole.substr(0, length), "cut to " + std::to_string(length) + " bytes");
    }
}

/// Until a new game is started, which moves the refused file aside.
TEST_F(DamagedSave, ANewGameReplacesARefusedFileAndKeepsItBeside) {
    std::ofstream(file) << "{";
    Driver driver(Options{.dataDirectory = folder.path()});
    driver.wait(1000);
    const auto play = findPicture(driver, "menu/play.png");
    ASSERT_TRUE(play);
    driver.tap(play->center());
    driver.wait(1000);
    EXPECT_TRUE(driver.game().hasSavedGame());
    EXPECT_EQ(platform::readWholeFile(folder.path() / "documents/game.json.1"), "{");
}

class DamagedField : public DamagedSave, public testing::WithParamInterface<Damage> {};

TEST_P(DamagedField, EveryFieldOfARealSave) {
    const Json whole = *Json::decode(playedSave());
    std::vector<Path> paths;
    Path path;
    collectPaths(whole, path, paths);
    for (const Path& field : paths) {
        const Json text = damaged(whole, field, 0, GetParam().value);
        if (text == whole) continue;
        expectRefusedOrPlayable(text.encode(), written(field) + " " + GetParam().name);
        if (HasFailure()) return;
    }
}

INSTANTIATE_TEST_SUITE_P(EachDamage, DamagedField, testing::ValuesIn(damages()),
                         [](const auto& info) { return info.param.name; });

}
}
