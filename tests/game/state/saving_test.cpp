/*
 * Changes the game's record, saves or restarts, and compares the file or the reloaded record with
 * what went in. A sample record holding a set, a map, a grid and an optional value stands beside
 * the real ones to cover the kinds of field. The tests also pin down what happens when a write
 * fails, when nothing has changed and when the file's content is not acceptable.
 */
#include <fstream>

#include "support/test_game.h"

namespace nightfolio {
namespace {

struct Sample {
    std::set<int> pieces;
    std::map<std::string, int> letters;
    std::vector<std::array<int, 2>> grid;
    std::optional<double> position;

    bool operator==(const Sample&) const = default;
    void fields(Fields& field) {
        // The numbers are the lowest and highest value allowed: 1 to 16 here, so 17 makes a file
        // unusable, and 0 to 9 in the grid.
        field("samplePieces", pieces, 1, 16);
        field("sampleLetters", letters);
        field("sampleGrid", grid, 0, 9);
        // Stored inside the "innergame" object, which also holds the inner game's level and scene.
        field.within("innergame", [&](Fields& inner) { inner("samplePosition", position); });
    }
};

class Saving : public InGame {
protected:
    // A missing file reads as an empty text.
    std::string text() const { return platform::readWholeFile(file).value_or(""); }

    std::filesystem::path file = driver.machine().host().dataDirectory / "documents/game.json";
};

TEST_F(Saving, ARecordSurvivesARestartExactly) {
    const Sample sample{{2, 7}, {{"1", 4}, {"3", 0}}, {{1, 2}, {3, 4}}, 12.3};
    game().edit<Sample>() = sample;
    game().state.set("digits", Json::Array{5, 6, 7});
    game().events.trigger("second");
    game().events.trigger("first");
    game().innergame.setCurrentLevel("devove");
    const Json before = game().edit().toJson();

    // Nothing is saved by hand, so the changes must reach the file on their own by the time of the
    // restart.
    driver.restart();
    ASSERT_TRUE(game().load());
    EXPECT_EQ(game().record<Sample>(), sample);
    EXPECT_EQ(game().edit().toJson(), before);
}

TEST_F(Saving, ANewGameKeepsOnlyTheMuteSetting) {
    game().edit().isMuted = true;
    game().edit<Sample>().pieces = {1};
    game().events.trigger("old");
    game().startNew();
    GameState wanted = GameState::newGame();
    wanted.isMuted = true;
    EXPECT_EQ(Json::decode(text()), wanted.toJson());
}

TEST_F(Saving, AFailedWriteLeavesTheOldFileAndIsTriedAgain) {
    const std::string old = text();
    const auto obstacle = file.parent_path() / "game.json.new";
    // A directory under this name blocks the write, which goes to the ".new" file before the real
    // one is replaced.
    std::filesystem::create_directory(obstacle);
    game().events.trigger("progress");
    game().save();
    EXPECT_EQ(text(), old);

    std::filesystem::remove(obstacle);
    // Nothing was changed since the failure, so that save must not have marked the record as
    // written.
    game().save();
    EXPECT_NE(text().find("progress"), std::string::npos);

    std::filesystem::remove(file);
    game().save();
    EXPECT_EQ(text(), "") << "nothing has changed, so nothing is written";
}

TEST_F(Saving, AFileThatCannotBePlayedIsNoGameAndIsLeftAlone) {
    const Json good = *Json::decode(text());
    for (const char* damage :
         {R"({"isActive": false})", R"({"currentScene": "game.nowhere"})", R"({"currentScene": "menu"})",
          R"({"currentChapter": "chapter9"})", R"({"events": {"a": 1}})", R"({"values": {"a": {"b": 1}}})",
          R"({"innergame": {"currentLevel": "moon"}})", R"({"innergame": {"scene": "menu"}})",
          R"({"samplePieces": {"17": true}})", R"({"samplePieces": {"x": true}})", R"({"sampleGrid": [[1]]})",
          R"({"sampleGrid": [[1, 1.5]]})"}) {
        Json::Object members = Json::decode(damage).value().members();
        // Inserting keeps members that are already there, so the damaged ones win and the good
        // file fills in the rest. The "innergame" samples replace that whole object.
        members.insert(good.members().begin(), good.members().end());
        const std::string damaged = Json(members).encode();
        driver.restart();
        // Written after the restart, as restarting can save the running game over it. The
        // temporary stream closes at the end of the statement, so the text is complete before time
        // moves on.
        std::ofstream(file) << damaged;
        driver.wait(1000);
        EXPECT_FALSE(game().hasSavedGame()) << damage;
        driver.restart();
        // A refused file must survive another restart byte for byte.
        EXPECT_EQ(text(), damaged);
    }
}

}
}
