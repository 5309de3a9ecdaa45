#include <fstream>

#include "drive/script.h"
#include "game/maps/maps.h"
#include "support/playing.h"

namespace nightfolio {
namespace {

struct Screen {
    int width;
    int height;
};

bool hasSeenTheCredits(const Game& game) {
    return game.record().currentChapter == Chapter::epilogue && game.events.isTriggered("game.credits");
}

/// The story in one unbroken run from Play, by touches alone. Each day ends where the next one's first leg begins.
class Walkthrough : public Playing, public testing::WithParamInterface<Screen> {
protected:
    void playDaysUntil(int lastLeg, Chapter next) {
        playLegs(0, lastLeg);
        EXPECT_EQ(game().record().currentChapter, next);
    }
    bool isDefaultScreen() const { return GetParam().width == Options{}.pixelWidth; }
};

TEST_P(Walkthrough, PlaysFromPlayToTheCreditsAndBackToTheMenu) {
    startAt(Options{.pixelWidth = GetParam().width, .pixelHeight = GetParam().height});
    playDaysUntil(199, Chapter::chapter2);
    playDaysUntil(299, Chapter::chapter3);
    playDaysUntil(399, Chapter::chapter4);
    playDaysUntil(429, Chapter::chapter4);
    EXPECT_TRUE(game().maps.hasKnownPlace("mansion"));
    playDaysUntil(479, Chapter::ending);
    playLegs(0, 999);
    EXPECT_TRUE(hasSeenTheCredits(game()));
    player->waitUntil([this] { return player->isIn("menu"); }, "the menu");
    if (!isDefaultScreen()) return;

    // The same touches, as a script for the driver beside the test, play the same game again.
    const std::string transcript = driver->transcript();
    std::ofstream(std::filesystem::canonical("/proc/self/exe").parent_path() / "walkthrough.drive") << transcript;
    Driver replay;
    std::istringstream script(transcript);
    std::ostringstream answers;
    EXPECT_EQ(runScript(replay, script, answers), 0);
    EXPECT_TRUE(hasSeenTheCredits(replay.game()));
    EXPECT_EQ(replay.scene(), "scene.menu");
}

INSTANTIATE_TEST_SUITE_P(Screens, Walkthrough, testing::Values(Screen{1138, 640}, Screen{960, 640}, Screen{1024, 768}),
                         [](const auto& screen) {
                             return std::to_string(screen.param.width) + "x" + std::to_string(screen.param.height);
                         });

}
}
