#include <fstream>
#include <map>
#include <random>

#include "drive/script.h"
#include "game/maps/maps.h"
#include "game/phone/phone.h"
#include "support/playing.h"
#include "walkthrough/phone.h"
#include "walkthrough/text_fit.h"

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
    // Every text on the way must be whole on this screen, once it has stood still for a moment.
    std::map<std::string, int> textFaults;
    int frame = 0;
    driver->afterFrame = [&] {
        if (++frame % walkthrough::framesBetweenLooks != 0) return;
        std::map<std::string, int> standing;
        for (const auto& fault : walkthrough::textFaults(driver->platform().display)) {
            const std::string where = driver->scene() + ", " + fault;
            standing[where] = textFaults.contains(where) ? textFaults[where] + 1 : 1;
        }
        for (const auto& [fault, looks] : textFaults) {
            if (looks >= walkthrough::looksToRead && !standing.contains(fault)) standing[fault] = looks;
        }
        textFaults = std::move(standing);
    };
    playDaysUntil(199, Chapter::chapter2);
    playDaysUntil(299, Chapter::chapter3);
    playDaysUntil(399, Chapter::chapter4);
    playDaysUntil(429, Chapter::chapter4);
    EXPECT_TRUE(game().maps.hasKnownPlace("mansion"));
    playDaysUntil(479, Chapter::ending);
    playLegs(0, 999);
    EXPECT_TRUE(hasSeenTheCredits(game()));
    player->waitUntil([this] { return player->isIn("menu"); }, "the menu");
    for (const auto& [fault, looks] : textFaults) {
        if (looks >= walkthrough::looksToRead) ADD_FAILURE() << fault;
    }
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

/// The whole story again, broken off at moments that a seed picks: in fades, calls, conversations, minigames and
/// story ladders alike, since every frame of waiting is a moment too.
class Interrupted : public Playing {
protected:
    struct Break {};

    /// Gives how often `interrupt` came in each chapter. It comes only at moments when `isPossible`.
    std::map<Chapter, int> playToTheCredits(
        double chance, const std::function<void()>& interrupt,
        const std::function<bool()>& isPossible = [] { return true; }) {
        std::mt19937 random(7);
        std::bernoulli_distribution isNow(chance);
        std::map<Chapter, int> interruptions;
        startAt("");
        while (!hasSeenTheCredits(game())) {
            player->beforeEachMove = [&] {
                if (isNow(random) && isPossible()) throw Break{};
            };
            try {
                playLegs(0, 999);
            } catch (const Break&) {
                player->beforeEachMove = {};
                ++interruptions[game().record().currentChapter];
                interrupt();
            }
        }
        player->beforeEachMove = {};
        return interruptions;
    }

    static void expectInEveryDay(const std::map<Chapter, int>& interruptions, int least) {
        for (const Chapter day : {Chapter::chapter1, Chapter::chapter2, Chapter::chapter3, Chapter::chapter4}) {
            EXPECT_GE(interruptions.contains(day) ? interruptions.at(day) : 0, least)
                << "in chapter " << static_cast<int>(day) + 1;
        }
    }
};

TEST_F(Interrupted, TheStoryReachesTheCreditsThroughRestartsAtRandomMoments) {
    expectInEveryDay(playToTheCredits(1.0 / 600, [this] { restart(); }), 5);
}

TEST_F(Interrupted, TheStoryReachesTheCreditsWithThePhoneOpenedAtRandomMoments) {
    const auto tab = [this]() -> std::optional<Box> {
        const auto found = player->findPicture("hud/left_tab.png");
        if (game().phone.isOpen() || !found || !game().device.screen.contains(found->center())) return std::nullopt;
        return found;
    };
    const auto openAndClose = [&] {
        player->tap(tab()->center());
        player->wait(600);
        if (game().phone.isOpen()) walkthrough::putPhoneAway(*player);
    };
    expectInEveryDay(playToTheCredits(1.0 / 150, openAndClose, [&] { return tab().has_value(); }), 5);
}

}
}
